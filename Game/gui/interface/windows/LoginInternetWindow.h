#pragma once
// The window "INTERNET_LOGIN": the online service's login. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class LoginInternetWindow : public BaseWindow<LoginInternetWindow> {
public:
    static constexpr const char* kWindowName = "INTERNET_LOGIN";
    static constexpr const char* kClassName = "Game::Ui::LoginInternetWindow";

    LoginInternetWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
