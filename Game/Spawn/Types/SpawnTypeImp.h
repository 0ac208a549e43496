#pragma once
// What a spawn program puts into the world: a unit type or a building type (its raw type id,
// "raw"), how, for which kingdom and under which prerequisites. The program owns one of each kind
// and uses the selected one.
#include <memory>

#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgramExecutor;
class SpawnProgramCollectionBase;

class SpawnTypeImp {
public:
    virtual ~SpawnTypeImp() = default;
    virtual void DDA_Handle() = 0;
    // One entity at the position, or null.
    virtual xEntity::eEntity* Spawn(xEntity::eEntity* spawner, const Vec3& position) = 0;
    // One entity at the spawner's door, or null.
    virtual xEntity::eEntity* SpawnFromSpawner(xEntity::eEntity* spawner) = 0;
    // The executor that runs a program of this kind on the spawner, initialised.
    virtual std::unique_ptr<SpawnProgramExecutor> CreateExecutor(xEntity::eEntity* spawner, const eTag& tag,
                                                                 SpawnProgramCollectionBase* collection) = 0;
    virtual void PostSpawn(xEntity::eEntity*, int) {}
    virtual bool IsPostSpawn() const { return false; }
    virtual bool CheckPrerequisites(const xEntity::eEntity*) const { return true; }

    const xEntity::xRaw::eId& GetRawId() const { return m_raw; }
    void SetRawId(const xEntity::xRaw::eId& raw) { m_raw = raw; }

private:
    xEntity::xRaw::eId m_raw;
};

}  // namespace Game
