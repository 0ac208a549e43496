#pragma once
// The window "OPTIONS": the options. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class OptionsWindow : public BaseWindow<OptionsWindow> {
public:
    static constexpr const char* kWindowName = "OPTIONS";
    static constexpr const char* kClassName = "Game::Ui::OptionsWindow";

    OptionsWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
