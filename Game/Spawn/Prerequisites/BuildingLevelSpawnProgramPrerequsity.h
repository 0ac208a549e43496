#pragma once
// Holds when the spawner has an upgrades extender at the given level (1 is the base building, so
// the current upgrade + 1 must equal it). Saved form: {level 1}; edited below 1 it becomes 1.
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityBase.h"

namespace Game {

class BuildingLevelSpawnProgramPrerequsity : public SpawnProgramPrerequsityBase {
public:
    const eInfo& IR_Info() const override;
    static eInfo& Info();

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    bool Check(const xEntity::eEntity* spawner) const override;
    void DDA_Handle() override;

    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }

private:
    int m_level = 1;
};

}  // namespace Game
