#pragma once
// The window "MENU_MAIN": the main menu. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class MainMenuWindow : public BaseWindow<MainMenuWindow> {
public:
    static constexpr const char* kWindowName = "MENU_MAIN";
    static constexpr const char* kClassName = "Game::Ui::MainMenuWindow";

    MainMenuWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
