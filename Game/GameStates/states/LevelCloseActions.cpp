/*
 * Turns the closing of an after-match message into the next step of the game. The two mission
 * actions report a result for the local client through a user action, while the two campaign
 * actions just send a state event. The register functions must run before a dialog can find these
 * actions in the manager.
 */
#include "Game/GameStates/states/LevelCloseActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "Game/GameStates/StateEvent.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Multiplayer.h"

namespace GameStates {

namespace {
// The result is bound to this client's session id and goes through ApplyUserAction instead of
// changing any state here. 0 stands for won and 1 for lost, so the callers' numbers must keep that
// meaning.
void ApplyMatchResult(int32_t result) {
    Game::AfterMatchUserAction action(Game::Multiplayer::MySessionClientID(), result);
    Game::ApplyUserAction(action);
}
}  // namespace

void WinLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    ApplyMatchResult(0);
}

void LoseLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    ApplyMatchResult(1);
}

// No result is reported for a campaign level; evDone alone moves the states on.
void WinCampLevelDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                               const GUI::InputEvent*) {
    evDone.Send();
}

void WinCampaignDlgCloseAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                              const GUI::InputEvent*) {
    evBackToMainMenu.Send();
}

void RegisterLevelCloseActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    // The manager gets a bare pointer and nothing here keeps or deletes it. The name set in the
    // action's constructor is already in place when it is registered.
    actions.RegisterAction(new WinLevelDlgCloseAction);
    actions.RegisterAction(new LoseLevelDlgCloseAction);
}

void RegisterCampaignCloseActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new WinCampLevelDlgCloseAction);
    actions.RegisterAction(new WinCampaignDlgCloseAction);
}

}  // namespace GameStates
