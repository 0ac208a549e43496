#pragma once
// Runs a unit program at a lair (or any spawner with a door): every "spawn time" seconds (at once
// on the first quant of a first-wave program) it rolls a count and spawns up to it at the door,
// while fewer than "max count" of its units live (units in death phase 7 no longer count) and the
// prerequisites hold. A destroyed spawner (dead by its death extender) spawns nothing; one without
// a death extender counts as alive. A lethal hit may make its program release a burst.
//
// Saved form: {spawned_entities ...} {first_execute false} [{timer 3.5}]; the older keys {spawner_prog_id
// "name"} (the tag) and {spawner 0x0012} are read too.
#include "Game/Spawn/Executors/ProgramLinkedExecutor.h"
#include "engine/core/Eventable.h"

namespace Game {

class LairSpawnProgramExecutor : public ProgramLinkedExecutor, public eEventable {
public:
    static constexpr const char* CLASS_NAME = "LairSpawnProgramExecutor";

    LairSpawnProgramExecutor() { SetHandler(EV_PROGRAMS_LOADED, true); }

    void Init(const eTag& tag, xEntity::eEntity* spawner, SpawnProgramCollectionBase* collection) override;
    void Update(xEntity::eEntity* spawner) override;
    int GetAliveCount() override { return static_cast<int>(m_spawned.size()); }
    void OnSpawnerKilled(xEntity::eEntity* spawner) override;
    const char* GetClassName() const override { return CLASS_NAME; }
    std::unique_ptr<SpawnProgramExecutor> Clone() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleEvent(const eEvent& event) override;

    bool IsFirstExecute() const { return m_firstExecute; }

private:
    bool m_firstExecute = true;
};

}  // namespace Game
