#pragma once
// The window "AFTERMATH": a mission's aftermath. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class AftermathWindow : public BaseWindow<AftermathWindow> {
public:
    static constexpr const char* kWindowName = "AFTERMATH";
    static constexpr const char* kClassName = "Game::Ui::AftermathWindow";

    AftermathWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
