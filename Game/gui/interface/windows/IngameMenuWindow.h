#pragma once
// The window "MENU_INGAME": the menu the player opens during a mission. It offers saving, loading,
// the options, restarting the mission (single play) or going back to the server selection
// (multiplayer), and returning to the game. While it is the top window in single play the game is
// paused; a multiplayer game never pauses for it.
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/GamePauser.h"

namespace Game::Ui {

class IngameMenuWindow : public BaseWindow<IngameMenuWindow>, public GamePauser {
public:
    static constexpr const char* kWindowName = "MENU_INGAME";
    static constexpr const char* kClassName = "Game::Ui::IngameMenuWindow";
    static constexpr int EV_LOAD_MISSION_DLG = 7000094;
    static constexpr int EV_OPTIONS = 7000100;
    static constexpr int EV_BACK = 7100044;
    static constexpr int EV_LOAD_SELECTED_MISSION = 7200022;

    IngameMenuWindow();

    // Opens the menu with the buttons the game allows: over the strategic map only loading and
    // the options; in multiplayer no save, load or restart, and the way back to the servers.
    bool Open();
    using GUI::LogicWindow::Open;

    // The game is paused while the menu is the top window: a window over it that does not pause
    // (the system message box) lets the game run.
    void OnBecomeTop() override { Pause(); }
    void OnLoseTop() override { Resume(); }
    // Escape and Backspace return to the game; Up and Down move the focus; Enter works the
    // focused control. Every key event is taken.
    int OnInput(const GUI::InputEvent& event) override;

    // The menu's actions, in their order.
    static void RegisterActions();

private:
    // The window's own shortcuts (members, not statics: the window is made anew with the interface).
    ButtonHotKey m_escapeKey;
    ButtonHotKey m_backspaceKey;
};

// Whether the strategic map window is open.
bool IsStrategicMapOpen();

}  // namespace Game::Ui
