#pragma once
// The window "CAMPAIGN_SELECT": the choice of a campaign. So far it is registered under its id and behaves as every game
// window does.
#include "Game/gui/interface/windows/BasicWindow.h"

namespace Game::Ui {

class CampaignSelectWindow : public BaseWindow<CampaignSelectWindow> {
public:
    static constexpr const char* kWindowName = "CAMPAIGN_SELECT";
    static constexpr const char* kClassName = "Game::Ui::CampaignSelectWindow";

    CampaignSelectWindow() : BaseWindow(kWindowName) {}
};

}  // namespace Game::Ui
