#pragma once
// The window "GAME_WINDOW": the in-game main window. So far it is registered under its id and behaves as every game
// window does; Show and Hide put it on the screen and take it off.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class MainGameWindow : public BaseWindow<MainGameWindow> {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    static constexpr const char* kClassName = "Game::Ui::MainGameWindow";

    MainGameWindow() : BaseWindow(kWindowName) {}

    // Closes the in-game menu when it is open and opens the window on layer 2; whether it opened
    // (false when the window is not made).
    static bool Show();
    // Closes the window when it is made.
    static void Hide();
};

}  // namespace Game::Ui
