#pragma once
// Runs a building program around a city building: every "spawn time" seconds, while the spawner
// lives (by its death extender; without one it does nothing) and the prerequisites hold and fewer
// than "max count" of its buildings stand, it rolls a count and asks the building spawn place
// finder for that many places; each place found raises one building (unless the max count was
// reached meanwhile). A full queue of the finder refuses a request silently.
//
// Saved form: {spawned_entities ...} [{timer 3.5}]; loading links the program of its tag again,
// and when the mission's programs come later in the save, their event links it (without it the
// first quant would rebuild the executor and forget what it spawned).
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Spawn/Executors/ProgramLinkedExecutor.h"
#include "engine/core/Eventable.h"

namespace Game {

class CitySpawnProgramExecutor : public ProgramLinkedExecutor, public eEventable, public BuildingSpawnPlaceFinderCallbackInterface {
public:
    static constexpr const char* CLASS_NAME = "CitySpawnProgramExecutor";

    CitySpawnProgramExecutor() { SetHandler(EV_PROGRAMS_LOADED, true); }

    void Update(xEntity::eEntity* spawner) override;
    int GetAliveCount() override;
    const char* GetClassName() const override { return CLASS_NAME; }
    std::unique_ptr<SpawnProgramExecutor> Clone() const override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;
    void HandleEvent(const eEvent& event) override;
    void OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) override;
};

}  // namespace Game
