#pragma once
// The window "MISSION_SINGLE": the choice of a single mission. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class SelectSingleMissionWindow : public BaseWindow<SelectSingleMissionWindow> {
public:
    static constexpr const char* kWindowName = "MISSION_SINGLE";
    static constexpr const char* kClassName = "Game::Ui::SelectSingleMissionWindow";

    SelectSingleMissionWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
