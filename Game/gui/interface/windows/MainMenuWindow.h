#pragma once
// The window "MENU_MAIN": the main menu the main-menu state keeps on screen. Its buttons name the
// actions of RegisterMainMenuActions; its root shows the active profile ("current_profile").
// The first showing also builds the in-game main window once, behind the menu.
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MenuKeys.h"

namespace Game::Ui {

class MainMenuWindow : public BaseWindow<MainMenuWindow> {
public:
    static constexpr const char* kWindowName = "MENU_MAIN";
    static constexpr const char* kClassName = "Game::Ui::MainMenuWindow";

    MainMenuWindow() : BaseWindow(kWindowName) {}

    // Opens the menu on layer 2 and starts the menu music; whether it opened.
    static bool Show();
    // Until the in-game window has once been shown (tests start over with it set).
    static bool& FirstShow();

    void Refresh() override;
    // Menu keys (Up, Down, Enter); every key event is taken.
    int OnInput(const GUI::InputEvent& event) override;

private:
    MenuKeys m_keys;
};

}  // namespace Game::Ui
