/*
 * Holds a mission's location between the request to show its briefing and the player's
 * confirmation. Show stores the location, then either writes the texts and opens the window or,
 * for a movie-only level, calls StartMission at once. The confirming action ends in the same
 * StartMission, so both ways send the same load event.
 */
#include "Game/gui/interface/windows/BriefingWindow.h"

#include <memory>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "Game/gui/guiHelpers/EntityTexts.h"

namespace Game::Ui {

namespace {

class StartSelectedCampaignMissionAction : public GUI::Action {
public:
    StartSelectedCampaignMissionAction() : Action(true) { m_name = "StartSelectedCampaignMissionAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        if (BriefingWindow* window = BriefingWindow::Instance()) window->StartMission();
    }
};

// Whether the level the campaign manager is on is a movie without a briefing.
bool IsCurrentMissionMovieOnly() {
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    Campaigns::Campaign* campaign = campaigns ? campaigns->GetCurrentCampaign() : nullptr;
    if (!campaign) return false;
    // Looks up the manager's current mission, not the name passed to Show, so the caller must have
    // set that mission first. An unknown level counts as not movie-only.
    const Campaigns::Level* level = campaign->FindLevel(campaigns->data.currentMission);
    return level && level->isMovieOnly;
}

}  // namespace

void BriefingWindow::RegisterActions() {
    GUI::ActionsManager::Instance().RegisterAction(new StartSelectedCampaignMissionAction);
}

bool BriefingWindow::Show(const xScene::eLocation& location, const std::string& missionName) {
    // Stored before the movie check, because StartMission reads it from the member.
    m_location = location;
    m_missionName = missionName;
    if (IsCurrentMissionMovieOnly()) {
        StartMission();
        return true;
    }
    std::string title;
    std::string description;
    LocalizeEntityName(m_missionName, title);
    LocalizeEntityDesc(m_missionName, description);
    GUI::AutoChangeProperty(this).SetString("briefing_title", title).SetString("mission_description", description);
    return Open(2, 0);
}

void BriefingWindow::StartMission() {
    // The event data is built while the location is still set; clearing first would send an empty
    // one.
    GameStates::evLoadSelectedMission.Send(std::make_unique<LocationEventData>(m_location));
    m_location.Clear();
}

}  // namespace Game::Ui
