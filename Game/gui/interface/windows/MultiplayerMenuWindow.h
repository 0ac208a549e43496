#pragma once
// The window "MENU_MULTIPLAYER": the choice between a network and an online game. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class MultiplayerMenuWindow : public BaseWindow<MultiplayerMenuWindow> {
public:
    static constexpr const char* kWindowName = "MENU_MULTIPLAYER";
    static constexpr const char* kClassName = "Game::Ui::MultiplayerMenuWindow";

    MultiplayerMenuWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
