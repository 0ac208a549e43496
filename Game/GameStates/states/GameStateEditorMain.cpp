/*
 * Sets up the editing view on activation, then answers camera resets and the console's load-level
 * requests until it is left. The camera helper's Init can run several times during one activation,
 * while Release runs once, on deactivation.
 */
#include "Game/GameStates/states/GameStateEditorMain.h"

#include "Game/GameStates/OnConsoleLoadLevel.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Units/UnitDecour.h"
#include "Game/gui/guiMainPage.h"
#include "Game/gui/interface/windows/minimap/Minimap.h"
#include "engine/core/Event.h"
#include "gamestates/EventSubscription.h"

namespace GameStates {

bool GameStateEditorMain::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    GameStateCameraInitHelper::Init(false);
    Game::Minimap::Instance();
    Game::guiMainPage::ShowEditor(true);
    Game::UnitDecour::Instance().Load(false);
    return true;
}

bool GameStateEditorMain::ReceiveEvent(const eEvent& event) {
    if (event.Id() == EV_CAMERA_RESET)
        GameStateCameraInitHelper::Init(false);
    else if (event.Id() == EVENT_CONSOLE_LOAD_LEVEL)
        OnConsoleLoadLevel(event);
    return false;
}

void GameStateEditorMain::Subscribe(EventSubscription& subscription) {
    // These are the two events that ReceiveEvent handles; a new branch there needs its
    // subscription here.
    subscription.Subscribe(EVENT_CONSOLE_LOAD_LEVEL);
    subscription.Subscribe(EV_CAMERA_RESET);
}

void GameStateEditorMain::OnDeactivate() {
    State::OnDeactivate();
    GameStateCameraInitHelper::Release();
}

}  // namespace GameStates
