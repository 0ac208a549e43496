#pragma once
// The window "MENU_CAMPAIGN": the campaign menu (continue, new campaign, load, back). Shown, it
// makes "but_continue" active when there is progress to resume and "but_load_campaign" when the
// active profile holds a campaign save. Escape and Backspace press and click "but_back".
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/MenuKeys.h"

namespace Game::Ui {

class CampaignWindow : public BaseWindow<CampaignWindow> {
public:
    static constexpr const char* kWindowName = "MENU_CAMPAIGN";
    static constexpr const char* kClassName = "Game::Ui::CampaignWindow";

    CampaignWindow();

    // Closes every open window and opens the menu on layer 2; whether it opened.
    static bool Show();

    // Sets the two buttons' activity; nothing of the base's showing.
    void OnOpen() override;
    // "but_back" keys, then the menu keys; every key event is taken.
    int OnInput(const GUI::InputEvent& event) override;

private:
    ButtonHotKey m_backspace;
    ButtonHotKey m_escape;
    MenuKeys m_keys;
};

}  // namespace Game::Ui
