#pragma once
// The window "SYSTEM_WAIT": the wait while a session is created. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class SysWaitWindow : public BaseWindow<SysWaitWindow> {
public:
    static constexpr const char* kWindowName = "SYSTEM_WAIT";
    static constexpr const char* kClassName = "Game::Ui::SysWaitWindow";

    SysWaitWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
