#pragma once
// The window "INTERNET_STATISTICS": the online statistics. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class InternetStatisticsWindow : public BaseWindow<InternetStatisticsWindow> {
public:
    static constexpr const char* kWindowName = "INTERNET_STATISTICS";
    static constexpr const char* kClassName = "Game::Ui::InternetStatisticsWindow";

    InternetStatisticsWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
