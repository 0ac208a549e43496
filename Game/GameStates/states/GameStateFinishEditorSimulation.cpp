/*
 * Ends a simulation on a tick in game mode: it asks to leave that mode, has a scene manager
 * restore the edited level from two profile files, deletes them and sends evGameModeReset, the
 * event on which the editor container returns to editing.
 */
#include "Game/GameStates/states/GameStateFinishEditorSimulation.h"

#include "Game/GameStates/StateEvent.h"
#include "engine/core/Event.h"
#include "engine/io/ProfileResource.h"
#include "engine/io/Repository.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/State.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

bool GameStateFinishEditorSimulation::ReceiveEvent(const eEvent& event) {
    if (!IsActive() || event.Id() != EVENT_QUANT) return false;
    // Outside game mode nothing is restored or deleted, and no evGameModeReset is sent.
    if (!xScene::state.GameMode()) return true;
    eEvent(EV_LEAVE_GAME_MODE).Send();
    // Kept by value across Process and put back afterwards through a fresh look at the scene
    // pointer; without a scene it is a default location.
    const xScene::eLocation location = xScene::eScene::the ? xScene::eScene::the->Location() : xScene::eLocation();
    const std::string map = xIo::ProfileResource(MAP_FILE, false);
    const std::string mission = xIo::ProfileResource(MISSION_FILE, false);
    xScene::eManager manager(xScene::eManager::MODE_RESTORE_EDITED);
    manager.MapName(map);
    manager.MissionName(mission);
    manager.LocationPath(xScene::Origin.Path());
    manager.Process();
    if (xScene::eScene::the) xScene::eScene::the->Location(location);
    // Deleted only after Process, which is given both names for the restore.
    xIo::xRepository::Delete(map);
    xIo::xRepository::Delete(mission);
    evGameModeReset.Send();
    return true;
}

void GameStateFinishEditorSimulation::Subscribe(EventSubscription& subscription) { subscription.Subscribe(EVENT_QUANT); }

}  // namespace GameStates
