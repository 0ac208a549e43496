#pragma once
// The state both executors keep: soft links to the spawner and to the program of their tag in
// their collection, a timer, and the entities they spawned (deleted ones drop out). The list is
// saved as {spawned_entities {smart_cont {entity_id 0x0012} ...}}; the timer as {timer 3.5}, so a
// resumed game spawns at the moment the saved one would have.
#include <utility>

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
    // The time run towards the next period, {timer 3.5}; left out while 0, so a save made before
    // it was kept reads as a period that starts afresh.
    void SaveTimer(xIo::xSdl::eWriter& writer) const;
    // Reads the value of a "timer" key: a finite time not below 0, else the save is refused.
    void LoadTimer(xIo::xSdl::eReader& reader);

    // A saved game reads its entities before the mission's programs, so a loaded executor's link is
    // empty until the programs' event (7000452): that event links the saved program, which goes on
    // as saved rather than anew. Called at the start of Load, and by the event (once).
    void NoteLoadedBeforePrograms() { m_loadedBeforePrograms = !m_program.Get(); }
    bool TakeLoadedBeforePrograms() { return std::exchange(m_loadedBeforePrograms, false); }

    eSoftLink<xEntity::eEntity> m_spawner;
    eSoftLink<SpawnProgram> m_program;
    float m_timer = 0.0f;
    SpawnProgramCollectionBase* m_collection = nullptr;
    Utility::EntitySmartVector m_spawned;
    bool m_loadedBeforePrograms = false;
};

}  // namespace Game
