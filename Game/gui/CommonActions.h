#pragma once
// The game's common actions, which layouts name to leave the game, go back, return to the main
// menu, open the load window and quick-save. Leaving or returning from a running single-player
// mission goes through the save reminder, which offers to save first.
#include "GUI/SystemLevel/Actions/Action.h"

namespace Game::Ui {

// An action of the game: enabled from the start, named by its class, arguments not looked at.
class GameAction : public GUI::Action {
public:
    explicit GameAction(const char* name) : GUI::Action(true) { m_name = name; }
};

// The library's system message "test message" titled "test window".
class TestAction : public GameAction {
public:
    TestAction() : GameAction("TestAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// evBack (7100044) with an empty text.
class BackAction : public GameAction {
public:
    BackAction() : GameAction("BackAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// Asks the save reminder to leave the game.
class ExitGameAction : public GameAction {
public:
    ExitGameAction() : GameAction("ExitGameAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// evQuit (16). Leaving this way also settles a reminder that waited for the choice.
class OnExitGameAction : public GameAction {
public:
    OnExitGameAction() : GameAction("OnExitGameAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// Asks the save reminder to return to the main menu.
class OpenMainMenuAction : public GameAction {
public:
    OpenMainMenuAction() : GameAction("OpenMainMenuAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// evBackToMainMenu (7000107). Returning this way also settles a reminder that waited.
class OnOpenMainMenuAction : public GameAction {
public:
    OnOpenMainMenuAction() : GameAction("OnOpenMainMenuAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// evLoadMissionDlg (7000094) twice, each with the int 1.
class OpenLoadWindowAction : public GameAction {
public:
    OpenLoadWindowAction() : GameAction("OpenLoadWindowAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// evBackToMainMenu (7000107).
class BackToMainMenuAction : public GameAction {
public:
    BackToMainMenuAction() : GameAction("BackToMainMenuAction") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// A quick save with a time stamp, then the save reminder's pending action, if any.
class OnQuickSave : public GameAction {
public:
    OnQuickSave() : GameAction("OnQuickSave") {}
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

// Registers the nine in the order above.
void RegisterCommonActions();

}  // namespace Game::Ui
