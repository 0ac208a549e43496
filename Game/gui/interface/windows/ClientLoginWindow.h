#pragma once
// The window "LOGIN_POPUP": the login of a player joining a session. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class ClientLoginWindow : public BaseWindow<ClientLoginWindow> {
public:
    static constexpr const char* kWindowName = "LOGIN_POPUP";
    static constexpr const char* kClassName = "Game::Ui::ClientLoginWindow";

    ClientLoginWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
