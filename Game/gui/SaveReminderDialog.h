#pragma once
// The reminder to save before leaving a running single-player mission. A request to leave the
// game or return to the main menu becomes the pending action; in multiplayer, outside a mission
// or while the loading screen, the aftermath or the hero transfer shows, it runs at once. A
// playing cut scene is rewound first and the reminder waits for its end (event 7000464). The
// reminder is the system dialog "#uiIngameExitConfirmWithSave" with three buttons: save and then
// leave ("OnQuickSave", which runs the pending action after the save), leave without saving (the
// pending action) and stay.
//
// Closing the reminder without saving settles the request: the pending action is forgotten, so
// that a later quick save does not leave the game.
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Windows/ILogicDialogBox.h"
#include "engine/core/Eventable.h"

namespace Game::Ui {

class SaveReminderDialog : public GUI::ILogicDialogBox, public eEventable {
public:
    static constexpr int EV_CLOSE_REQUESTED = 20;
    static constexpr int EV_QUIT = 16;
    static constexpr int EV_CUT_SCENE_FINISHED = 7000464;
    static constexpr const char* kStayAction = "SaveReminderStayAction";

    // The process's reminder, made on first use.
    static SaveReminderDialog& Instance();

    void Request(bool exitGame);
    void ShowReminder();
    // The buttons' visibility and captions, while the system dialog is built.
    void SetupButtons() override;
    void HandleEvent(const eEvent& event) override;

    // Runs the pending action, when there is one and it is enabled, and clears it.
    void RunPendingAction();
    void ForgetPendingAction() { m_pending = nullptr; }
    GUI::Action* GetPendingAction() const { return m_pending; }
    bool IsWaitingForCutScene() const { return m_waitingForCutScene; }
    // Nothing pending, not waiting (tests).
    void ResetForTests();

private:
    SaveReminderDialog();

    GUI::Action* m_pending = nullptr;
    bool m_waitingForCutScene = false;
};

// What the reminder's stay button runs: the request is dropped.
class SaveReminderStayAction : public GUI::Action {
public:
    SaveReminderStayAction() : GUI::Action(true) { m_name = SaveReminderDialog::kStayAction; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

}  // namespace Game::Ui
