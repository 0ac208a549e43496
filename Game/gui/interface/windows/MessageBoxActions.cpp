/*
 * Carries out the clicks on the message box and the advisor panel: each action ignores its
 * arguments and forwards to one call on the box, the sound code or the message queue, and one
 * function hands an instance of each to the actions manager.
 */
#include "Game/gui/interface/windows/MessageBoxActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/gui/interface/windows/AdvisorPanel.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"

namespace Game::Ui {

void CloseZQMsgBox::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    if (ZQMessageBox* box = ZQMessageBox::Existing()) box->CloseBox();
}

void SoundStopAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) {
    Sound::PlayForState(8);
}

void AdvisorPanelClick::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                      const GUI::InputEvent*) {
    StdMessagesQueue::Instance().GetAdvisorPanel().Close();
}

void RegisterMessageBoxActions() {
    // The result is not used: the call makes sure the queue exists before AdvisorPanelClick, which
    // closes a panel reached through it, can run.
    StdMessagesQueue::Instance();
    GUI::ActionsManager& actions = GUI::ActionsManager::Instance();
    actions.RegisterAction(new CloseZQMsgBox);
    actions.RegisterAction(new SoundStopAction);
    actions.RegisterAction(new AdvisorPanelClick);
}

}  // namespace Game::Ui
