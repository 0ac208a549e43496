/*
 * Turns what the player picks in a layout into events for the game states or calls on the save
 * reminder. Leaving and returning to the menu each have two actions: one asks SaveReminderDialog,
 * with true for leaving and false for the menu, and the other drops the waiting request and sends
 * the event itself. OnQuickSave is the remaining way to settle a request: it saves, then runs it.
 */
#include "Game/gui/CommonActions.h"

#include <memory>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/BackEventData.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/gui/SaveReminderDialog.h"
#include "engine/scene/SceneEvents.h"

namespace Game::Ui {

void TestAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    GUI::ShowSystemMessage("test message", "test window", nullptr);
}

void BackAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    GameStates::evBack.Send(std::make_unique<BackEventData>());
}

void ExitGameAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    SaveReminderDialog::Instance().Request(true);
}

void OnExitGameAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                     const GUI::InputEvent*) {
    // The request is dropped before the event goes out, so that a later quick save cannot run it
    // through RunPendingAction.
    SaveReminderDialog::Instance().ForgetPendingAction();
    GameStates::evQuit.Send();
}

void OpenMainMenuAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                       const GUI::InputEvent*) {
    SaveReminderDialog::Instance().Request(false);
}

void OnOpenMainMenuAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                         const GUI::InputEvent*) {
    SaveReminderDialog::Instance().ForgetPendingAction();
    GameStates::evBackToMainMenu.Send();
}

void OpenLoadWindowAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                         const GUI::InputEvent*) {
    // Twice, as the front end has always sent it; the load state takes the mode of each.
    GameStates::evLoadMissionDlg.Send(std::make_unique<xScene::eIntEventData>(1));
    GameStates::evLoadMissionDlg.Send(std::make_unique<xScene::eIntEventData>(1));
}

void BackToMainMenuAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                         const GUI::InputEvent*) {
    // Goes straight to the menu: the reminder is not asked, and a request waiting there is left as
    // it is.
    GameStates::evBackToMainMenu.Send();
}

void OnQuickSave::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    SaveLoad::QuickSaveWithTimeStamp();
    // The save has to come first, because the pending action may leave the very mission being
    // saved.
    SaveReminderDialog::Instance().RunPendingAction();
}

void RegisterCommonActions() {
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    // The manager is handed raw pointers and none is kept here, so this function cannot free or
    // change an action afterwards.
    actions.RegisterAction(new TestAction);
    actions.RegisterAction(new BackAction);
    actions.RegisterAction(new ExitGameAction);
    actions.RegisterAction(new OnExitGameAction);
    actions.RegisterAction(new OpenMainMenuAction);
    actions.RegisterAction(new OnOpenMainMenuAction);
    actions.RegisterAction(new OpenLoadWindowAction);
    actions.RegisterAction(new BackToMainMenuAction);
    actions.RegisterAction(new OnQuickSave);
}

}  // namespace Game::Ui
