#pragma once
// The window "CAMPAIGN_SELECT": the campaigns of the graph (at most two) in the list "list_main",
// one item each with the campaign's name as "tag" and its name key as "text" and "mission_name".
// Confirming makes the chosen campaign current and leads on to its strategic map.
#include <string>

#include "Game/gui/interface/windows/BasicWindow.h"
#include "StdLibrary/Std/StackArray.h"

namespace Game {
class CampaignsManager;
}

namespace Game::Ui {

class CampaignSelectWindow : public BaseWindow<CampaignSelectWindow> {
public:
    static constexpr const char* kWindowName = "CAMPAIGN_SELECT";
    static constexpr const char* kClassName = "Game::Ui::CampaignSelectWindow";
    static constexpr const char* kList = "list_main";

    CampaignSelectWindow() : BaseWindow(kWindowName) {}

    // Lists the manager's campaigns from scratch, nothing selected and no campaign current, and
    // opens the window; whether it opened.
    virtual bool Show(CampaignsManager& campaigns);
    // The selected campaign becomes current and the strategic map is asked for; without a
    // selection the player is told so.
    void ConfirmSelection();

    const StackArray<std::string, 2>& ListedNames() const { return m_listed; }

    // "OpenCampaignStrategicMapAction", "OpenCampaignLoadDlgAction".
    static void RegisterActions();

private:
    StackArray<std::string, 2> m_listed;
};

}  // namespace Game::Ui
