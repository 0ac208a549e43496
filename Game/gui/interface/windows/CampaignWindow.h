#pragma once
// The window "MENU_CAMPAIGN": the campaign menu. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class CampaignWindow : public BaseWindow<CampaignWindow> {
public:
    static constexpr const char* kWindowName = "MENU_CAMPAIGN";
    static constexpr const char* kClassName = "Game::Ui::CampaignWindow";

    CampaignWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
