#pragma once
// The window "SERVER_NAME_POPUP": the name of a session being created. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class ServerLoginWindow : public BaseWindow<ServerLoginWindow> {
public:
    static constexpr const char* kWindowName = "SERVER_NAME_POPUP";
    static constexpr const char* kClassName = "Game::Ui::ServerLoginWindow";

    ServerLoginWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
