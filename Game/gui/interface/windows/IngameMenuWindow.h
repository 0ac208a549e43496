#pragma once
// The window "MENU_INGAME": the in-game menu. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class IngameMenuWindow : public BaseWindow<IngameMenuWindow> {
public:
    static constexpr const char* kWindowName = "MENU_INGAME";
    static constexpr const char* kClassName = "Game::Ui::IngameMenuWindow";

    IngameMenuWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
