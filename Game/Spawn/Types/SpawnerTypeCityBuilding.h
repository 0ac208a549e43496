#pragma once
// The spawn type of programs that raise buildings around their spawner: the city executor asks
// the building spawn place finder for ground ("Remoutness" clearance), and each place found gets a
// building of the raw type, turned up to "Rand turn" degrees either way from the spawner's forward
// direction, for the chosen kingdom, at full health. Its "tag" is edited and stored but the
// building does not get it.
#include <string>

#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityCollection.h"
#include "Game/Spawn/SpawnNationalityChoice.h"
#include "Game/Spawn/Types/SpawnTypeImp.h"

namespace Game {

class SpawnerTypeCityBuilding : public SpawnTypeImp {
public:
    SpawnerTypeCityBuilding() { m_nationality.SetRelation(3); }

    void DDA_Handle() override;
    xEntity::eEntity* Spawn(xEntity::eEntity* spawner, const Vec3& position) override;
    xEntity::eEntity* SpawnFromSpawner(xEntity::eEntity*) override { return nullptr; }
    std::unique_ptr<SpawnProgramExecutor> CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                         SpawnProgramCollectionBase* collection) override;
    bool CheckPrerequisites(const xEntity::eEntity* spawner) const override { return m_prerequsities.Check(spawner); }

    float GetRandTurn() const { return m_randTurn; }
    void SetRandTurn(float degrees) { m_randTurn = degrees; }
    float GetRemoteness() const { return m_remoteness; }
    void SetRemoteness(float radius) { m_remoteness = radius; }
    SpawnNationalityChoice& Nationality() { return m_nationality; }
    SpawnProgramPrerequsityCollection& Prerequsities() { return m_prerequsities; }

private:
    std::string m_tag;
    SpawnNationalityChoice m_nationality;
    float m_randTurn = 0.0f;
    float m_remoteness = 8.0f;
    SpawnProgramPrerequsityCollection m_prerequsities;
};

}  // namespace Game
