#pragma once
// The window "GAME_WINDOW": the in-game main window. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class MainGameWindow : public BaseWindow<MainGameWindow> {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    static constexpr const char* kClassName = "Game::Ui::MainGameWindow";

    MainGameWindow() : BaseWindow(kWindowName) {}

    // The flag placement control's local previews.
    FlagControl& GetFlagControl() { return m_flagControl; }

private:
    FlagControl m_flagControl;
};

}  // namespace Game::Ui
