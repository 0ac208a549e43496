#pragma once
// The state both executors keep: soft links to the spawner and to the program of their tag in
// their collection, a timer, and the entities they spawned (deleted ones drop out). The list is
// saved as {spawned_entities {smart_cont {entity_id 0x0012} ...}}.
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"

namespace Game {

class ProgramLinkedExecutor : public SpawnProgramExecutor {
public:
    static constexpr int EV_PROGRAMS_LOADED = 7000452;

    void Init(const eTag& tag, xEntity::eEntity* spawner, SpawnProgramCollectionBase* collection) override;
    const xEntity::xRaw::eId& GetSpawnTypeId() const override;
    int GetMaxCount() const override;
    SpawnProgram* GetProgram() const override { return m_program.Get(); }

    xEntity::eEntity* GetSpawner() const { return m_spawner.Get(); }
    float GetTimer() const { return m_timer; }
    const Utility::EntitySmartVector& Spawned() const { return m_spawned; }

protected:
    // The program of the tag in the collection now, or null.
    SpawnProgram* LookUpProgram() const;
    // The clone's links: tag, spawner, program and collection; nothing spawned, timer 0.
    void CopyLinksTo(ProgramLinkedExecutor& clone) const;
    void SaveSpawned(xIo::xSdl::eWriter& writer) const;
    // Reads the content of a "spawned_entities" block: every id is looked up and appended, found
    // or not (a missing entity leaves an empty entry, dropped later).
    void LoadSpawned(xIo::xSdl::eReader& reader);

    eSoftLink<xEntity::eEntity> m_spawner;
    eSoftLink<SpawnProgram> m_program;
    float m_timer = 0.0f;
    SpawnProgramCollectionBase* m_collection = nullptr;
    Utility::EntitySmartVector m_spawned;
};

}  // namespace Game
