#pragma once
// The window "LOADING_SCR": the loading screen. So far it is registered under its id, behaves as every game
// window does, and tells whether a scene is loaded.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class LoadingScreenWindow : public BaseWindow<LoadingScreenWindow> {
public:
    static constexpr const char* kWindowName = "LOADING_SCR";
    static constexpr const char* kClassName = "Game::Ui::LoadingScreenWindow";

    LoadingScreenWindow() : BaseWindow(kWindowName) {}

    // Whether a scene with a location is loaded.
    static bool IsSceneLoaded();
};

}  // namespace Game::Ui
