#pragma once
// The global health lock of a mission (scene extender "health_manager"): switched on, the health
// of every building and every unit the observers list stops changing, and so does that of every
// entity that enters the scene while it is on; switched off, the global lock of the listed
// buildings and units is cleared (local locks set by mission scripts stay). The console command
// zqGlobalHealthLock switches it.
//
// Nothing is saved: the locks come back with the entities' health after a load, but entities
// that enter afterwards are locked only once GlobalLock runs again.
#include "Game/SceneExtenders/HealthLocker.h"
#include "engine/core/Eventable.h"
#include "engine/script/Atom.h"
#include "engine/scene/Extender.h"

namespace Utility {
class EntitySmartVector;
}

namespace Game {

class HealthManager : public xScene::eExtender, public HealthLocker, public eEventable {
public:
    static constexpr const char* NAME = "health_manager";

    // The current scene's manager, or null.
    static HealthManager* Get();
    // The buildings the lock reaches (the building observer's list, or null without one): the
    // buildings' area installs it when it registers; without it the lock reaches units alone.
    using BuildingList = const Utility::EntitySmartVector* (*)();
    static void SetBuildingList(BuildingList list);

    // Writes "Global Health lock " (or "unlock "), sets (clears) the global lock of every listed
    // building and of every unit the units observer lists for each kingdom, and keeps locking
    // entities that enter the scene (stops doing so).
    void GlobalLock();
    void GlobalUnlock();
    void SetGlobalLock(bool on) { on ? GlobalLock() : GlobalUnlock(); }

    void HandleEvent(const eEvent& event) override;
    std::pair<int, int> QuantInfo() const override { return {1, 0}; }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    const eIR_Info& E_StaticInfo() const override;

private:
    void SetAll(bool on);
};

// zqGlobalHealthLock true|false: the mission's global health lock. A value that is not a bool
// draws the typed-argument warning; in a multiplayer game the command is refused (the lock is
// shared state that only user actions may change); without a mission it writes so.
class eAtom_zqGlobalHealthLock : public xScript::eAtom {
public:
    void LoadArguments(xIo::xSdl::eReader& reader) override { LoadArgumentAtoms(reader, 1); }
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

void RegisterHealthLockCommand();

}  // namespace Game
