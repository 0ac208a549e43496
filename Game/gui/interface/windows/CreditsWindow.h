#pragma once
// The window "CREDITS": the credits. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class CreditsWindow : public BaseWindow<CreditsWindow> {
public:
    static constexpr const char* kWindowName = "CREDITS";
    static constexpr const char* kClassName = "Game::Ui::CreditsWindow";

    CreditsWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
