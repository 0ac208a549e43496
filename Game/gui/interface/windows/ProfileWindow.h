#pragma once
// The window "PROFILES": the player profiles. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class ProfileWindow : public BaseWindow<ProfileWindow> {
public:
    static constexpr const char* kWindowName = "PROFILES";
    static constexpr const char* kClassName = "Game::Ui::ProfileWindow";

    ProfileWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
