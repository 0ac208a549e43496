#pragma once
// The window "CAMPAIGN_MAP": the strategic campaign map. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class StrategicMapWindow : public BaseWindow<StrategicMapWindow> {
public:
    static constexpr const char* kWindowName = "CAMPAIGN_MAP";
    static constexpr const char* kClassName = "Game::Ui::StrategicMapWindow";

    StrategicMapWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
