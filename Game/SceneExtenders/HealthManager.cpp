/*
 * Locks or unlocks the health of all listed buildings and units at once, and keeps newcomers
 * locked while the global lock is on. SetAll handles the entities present at the call; the
 * entity-entered handler, switched on by GlobalLock and off by GlobalUnlock, handles those that
 * come later. The script command zqGlobalHealthLock reaches the manager through the current scene.
 */
#include "Game/SceneExtenders/HealthManager.h"

#include "Game/EntityExtenders/EntitySmartVector.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Units/UnitsObserver.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

// A function rather than a list, called anew by each SetAll, so the buildings are those of that
// moment. While it is null, only units are handled.
HealthManager::BuildingList g_buildingList = nullptr;

}  // namespace

HealthManager* HealthManager::Get() { return Utility::FindSceneExtender<HealthManager>(); }

void HealthManager::SetBuildingList(BuildingList list) { g_buildingList = list; }

const xScene::eExtender::eIR_Info& HealthManager::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<HealthManager>();
}

void HealthManager::SetAll(bool on) {
    const auto lock = on ? &HealthLocker::LockGlobal : &HealthLocker::UnlockGlobal;
    // Buildings come before the kingdom check, so they are handled even when there are no kingdoms
    // or no units observer. Null entries need no test in either loop, as the lock functions pass
    // over a null entity.
    if (const Utility::EntitySmartVector* buildings = g_buildingList ? g_buildingList() : nullptr)
        for (const xEntity::eEntity* building : *buildings) lock(building);
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    if (!kingdoms || !units) return;
    for (const auto& kingdom : *kingdoms)
        if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
            for (const xEntity::eEntity* unit : *list) lock(unit);
}

void HealthManager::GlobalLock() {
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Global Health lock " << xConsole::endl;
    SetAll(true);
    // Without this subscription an entity that enters after the pass above would stay unlocked.
    SetHandler(xEntity::EVENT_ENTITY_ENTERED, true);
}

void HealthManager::GlobalUnlock() {
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Global Health unlock " << xConsole::endl;
    SetAll(false);
    SetHandler(xEntity::EVENT_ENTITY_ENTERED, false);
}

void HealthManager::HandleEvent(const eEvent& event) {
    if (event.Id() != xEntity::EVENT_ENTITY_ENTERED) return;
    if (const auto* data = event.DataAs<xEntity::eEntityEventData>()) LockGlobal(data->Entity());
}

int eAtom_zqGlobalHealthLock::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    bool on = false;
    if (!xScript::GetBoolArgument(on, args[0], "")) return 0;
    // Tested before the manager is looked up, so in a multiplayer game the command changes no
    // lock.
    if (Game::Multiplayer::Initialized()) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "zqGlobalHealthLock: refused in a multiplayer game" << xConsole::endl;
        return 0;
    }
    HealthManager* manager = HealthManager::Get();
    if (!manager) {
        xConsole::eWriter(xConsole::MODE_ERROR) << "zqGlobalHealthLock: no mission is loaded" << xConsole::endl;
        return 0;
    }
    manager->SetGlobalLock(on);
    return 0;
}

void RegisterHealthLockCommand() {
    xConsole::StaticBase().AtomRegister("zqGlobalHealthLock", []() -> xScript::eAtom* { return new eAtom_zqGlobalHealthLock; });
}

}  // namespace Game
