/*
 * Stands between a wish to leave the game and the action that does it, asking about a save where
 * one makes sense. Request stores the exit or main menu action as pending, then runs it at once,
 * waits for a cut scene to end, or shows the dialog. The dialog gets the pending action by name,
 * next to a quick save and a stay action. HandleEvent feeds in the outside triggers: a window
 * close becomes a request, and the end of a cut scene releases a waiting dialog.
 */
#include "Game/gui/SaveReminderDialog.h"

#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/CSS/CSSManager.h"
#include "Game/gui/CommonActions.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/interface/windows/AftermathWindow.h"
#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "engine/app/Window.h"
#include "engine/core/Event.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"

namespace Game::Ui {
namespace {

// The local static is built on first use and lasts until the process ends, so m_pending can point
// to it without owning it.
OnExitGameAction& ExitAction() {
    static OnExitGameAction action;
    return action;
}

OnOpenMainMenuAction& MainMenuAction() {
    static OnOpenMainMenuAction action;
    return action;
}

bool IsOpen(const char* windowName) { return GUI::Application::Instance().FindOpenWindow(windowName) != nullptr; }

}  // namespace

SaveReminderDialog& SaveReminderDialog::Instance() {
    static SaveReminderDialog reminder;
    return reminder;
}

// The handlers exist only once the singleton does, so Instance() has to be called before these
// events matter; RegisterGUIActions does that.
SaveReminderDialog::SaveReminderDialog() {
    SetHandler(EV_CLOSE_REQUESTED, true);
    SetHandler(EV_QUIT, true);
    SetHandler(EV_CUT_SCENE_FINISHED, true);
}

void SaveReminderDialog::Request(bool exitGame) {
    // Set before the checks, since RunPendingAction and ShowReminder both read it. The casts give
    // the two branches a common type.
    m_pending = exitGame ? static_cast<GUI::Action*>(&ExitAction()) : static_cast<GUI::Action*>(&MainMenuAction());
    // No question is asked in multiplayer, without a loaded scene, or while the loading, aftermath
    // or hero transfer window is open.
    if (Multiplayer::Initialized() || !LoadingScreenWindow::IsSceneLoaded() || IsOpen(LoadingScreenWindow::kWindowName) ||
        IsOpen(AftermathWindow::kWindowName) || IsOpen(LordsTransferWindow::kWindowName)) {
        RunPendingAction();
        return;
    }
    CSSManager* css = GetCutSceneManager();
    // A running cut scene is rewound and the dialog put off until EV_CUT_SCENE_FINISHED; the
    // pending action stays stored meanwhile. No manager counts as no cut scene.
    if (css && css->GetState() != CSSManager::STATE_IDLE) {
        css->Rewind();
        m_waitingForCutScene = true;
        return;
    }
    ShowReminder();
}

void SaveReminderDialog::ShowReminder() {
    if (StdMessagesQueue::Instance().IsBusy()) ZQMessageBox::CloseCurrent();
    // Cleared so that the end of a later cut scene does not bring the dialog up again.
    m_waitingForCutScene = false;
    static const std::string text = "#uiIngameExitConfirmWithSave";
    static const std::string title = "#uiIngameExitConfirmHead";
    const std::string leave = m_pending ? m_pending->GetName() : std::string();
    GUI::ShowSystemDialog(text.c_str(), title.c_str(), *this, leave.c_str(), "OnQuickSave", kStayAction);
}

void SaveReminderDialog::SetupButtons() {
    GUI::ChangeProperty("but_ok_visible", true);
    GUI::ChangeProperty("but_yes_visible", true);
    GUI::ChangeProperty("but_not_visible", true);
    GUI::ChangeProperty("but_yes", "text", "#uiSave");
    GUI::ChangeProperty("but_ok", "text", "#uiDonSave");
    GUI::ChangeProperty("but_not", "text", "#uiDonExit");
}

void SaveReminderDialog::RunPendingAction() {
    // The pointer is taken and cleared before the action runs, so a new request made by the action
    // is not wiped afterwards. A disabled action is dropped too, not kept for later.
    GUI::Action* action = m_pending;
    m_pending = nullptr;
    if (action && action->IsEnabled()) action->ActionExecute(nullptr, nullptr, nullptr, nullptr);
}

void SaveReminderDialog::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_CLOSE_REQUESTED:
            // The close is marked as handled whether or not a request follows; the request is made
            // only while there is no WorkingManager.
            if (auto* close = event.DataAs<xApp::eCloseEventData>()) close->handled = true;
            if (!xScene::WorkingManager) Request(true);
            break;
        case EV_QUIT:
            // The second call flips the state back when the first one returned true.
            if (ToggleGUIVisible()) ToggleGUIVisible();
            break;
        case EV_CUT_SCENE_FINISHED:
            // The event also arrives for cut scenes that no request is waiting on; the flag
            // filters those out.
            if (m_waitingForCutScene) ShowReminder();
            break;
        default:
            break;
    }
}

void SaveReminderDialog::ResetForTests() {
    m_pending = nullptr;
    m_waitingForCutScene = false;
}

// Staying drops the stored action, so nothing is left for RunPendingAction to run. The arguments
// are not used.
void SaveReminderStayAction::ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*,
                                           const GUI::InputEvent*) {
    SaveReminderDialog::Instance().ForgetPendingAction();
}

}  // namespace Game::Ui
