#pragma once
// The window "MENU_SINGLE": the single missions' menu. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class SingleMissionMenuWinow : public BaseWindow<SingleMissionMenuWinow> {
public:
    static constexpr const char* kWindowName = "MENU_SINGLE";
    static constexpr const char* kClassName = "Game::Ui::SingleMissionMenuWinow";

    SingleMissionMenuWinow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
