#pragma once
// The window "LOADING_SCR": the loading screen. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class LoadingScreenWindow : public BaseWindow<LoadingScreenWindow> {
public:
    static constexpr const char* kWindowName = "LOADING_SCR";
    static constexpr const char* kClassName = "Game::Ui::LoadingScreenWindow";

    LoadingScreenWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
