/*
 * Takes the player from entering the campaign to a filled strategic map or straight into a movie
 * level. OnActivate selects the campaign and starts the introduction or calls ChooseMission; the
 * ticks in ReceiveEvent then wait for the video to end and call FillStrategicMap once.
 * m_introPlaying and m_refreshPending carry this sequence from tick to tick. HandleEvent only
 * notes a campaign change, and the next tick acts on it.
 */
#include "Game/GameStates/states/GameStateCampaignMissionSelect.h"

#include <algorithm>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/MenuVideos.h"
#include "Game/Sound/MusicEntryPoints.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/interface/windows/MainMenuWindow.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace GameStates {

namespace {

Game::CampaignsManager* MissionSelectCampaigns() { return Game::Application::Instance().GetCampaignsManager(); }

// Null when there is no campaigns manager or no current campaign, so callers check the result.
Campaigns::Campaign* MissionSelectRunningCampaign() {
    Game::CampaignsManager* campaigns = MissionSelectCampaigns();
    return campaigns ? campaigns->GetCurrentCampaign() : nullptr;
}

using LevelList = Campaigns::Campaign::LevelPtrList;

// Compares addresses, not names: the lists must point to the same level objects.
bool ListHolds(const LevelList& list, const Campaigns::Level* level) {
    for (const Campaigns::Level* held : list)
        if (held == level) return true;
    return false;
}

// Collects the remaining levels in a new list, so nothing is removed during the loop and their
// order stays. From {A, B, C} with {B} listed, {A, C} remains.
void RemoveListed(LevelList& from, const LevelList& listed) {
    LevelList kept;
    for (Campaigns::Level* level : from)
        if (!ListHolds(listed, level)) kept.Add(level);
    from = kept;
}

}  // namespace

GameStateCampaignMissionSelect::GameStateCampaignMissionSelect(string name) : State(std::move(name)) {
    // Registered for the object's whole life, not per activation, so a change reported before this
    // state is entered is still noted for its first tick.
    SetHandler(EV_CAMPAIGN_CHANGED, true);
}

GameStateCampaignMissionSelect::~GameStateCampaignMissionSelect() { SetHandler(EV_CAMPAIGN_CHANGED, false); }

void GameStateCampaignMissionSelect::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_CAMPAIGN_CHANGED) return;
    m_campaignChanged = MissionSelectRunningCampaign() != nullptr;
}

bool GameStateCampaignMissionSelect::OnActivate(const eEvent& event) {
    State::OnActivate(event);
    StopMenuVideos();
    m_introPlaying = false;
    m_refreshPending = true;
    Game::CampaignsManager* campaigns = MissionSelectCampaigns();
    if (event.Id() == evSelectCampaignMission.id) {
        if (Campaigns::Campaign* campaign = MissionSelectRunningCampaign(); campaign && campaign->completed)
            m_refreshPending = false;
    }
    if (event.Id() == evCampaign.id || event.Id() == evCampaignNew.id) {
        // Tested before the main menu window is closed, so without a campaign that window is left
        // as it is. It also makes index 0 valid below.
        if (!campaigns || campaigns->CampaignCount() == 0) return false;
        if (Game::Ui::MainMenuWindow* menu = Game::Ui::MainMenuWindow::Existing()) menu->Close();
        Campaigns::Campaign* campaign = campaigns->SelectCampaign(campaigns->CampaignAt(0).Name());
        if (event.Id() == evCampaignNew.id) {
            Game::Sound::PlayForState(31);
            // With no introduction named, or when PlayFile returns false, m_introPlaying stays
            // false and the mission is chosen at once below.
            if (campaign && !campaign->Text(campaign->videoIntro).empty())
                m_introPlaying = m_introPlayList.PlayFile(std::string(campaign->Text(campaign->videoIntro)), 1);
        }
    }
    if (!m_introPlaying) ChooseMission();
    return true;
}

void GameStateCampaignMissionSelect::ChooseMission() {
    m_movieMission.clear();
    if (Campaigns::Campaign* campaign = MissionSelectRunningCampaign()) {
        LevelList offered;
        campaign->CollectAvailableLevels(offered);
        // The size is tested first, so offered[0] exists. Two offered levels open the map even if
        // both are movies. The name is only stored here; FillStrategicMap starts the level on a
        // later tick.
        if (offered.Size() == 1 && offered[0]->isMovieOnly && !offered[0]->showOnStrategicMap)
            m_movieMission = std::string(campaign->Text(offered[0]->levelName));
    }
    if (m_movieMission.empty())
        if (Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Existing()) map->Show();
}

bool GameStateCampaignMissionSelect::ReceiveEvent(const eEvent& event) {
    if (event.Id() != EVENT_QUANT) return false;
    const bool changed = m_campaignChanged;
    m_campaignChanged = false;
    Campaigns::Campaign* campaign = MissionSelectRunningCampaign();
    // A completed campaign alone is not enough to leave: a change must have been noted too, so a
    // campaign finished earlier can still be entered with evCampaign and show its map.
    if ((changed && campaign && campaign->completed) || !campaign) {
        evBackToMainMenu.Send();
        return true;
    }
    if (m_introPlaying) {
        // The tick that finds the video finished only chooses the mission; because of the else
        // below, the map is filled one tick later.
        if (m_introPlayList.IsPlaying()) return false;
        m_introPlayList.Stop();
        m_introPlaying = false;
        m_refreshPending = true;
        Game::Sound::PlayForState(2);
        Game::Sound::PlayTag(kMainMenuMusic);
        ChooseMission();
    } else if (m_refreshPending) {
        m_refreshPending = false;
        FillStrategicMap();
    }
    return false;
}

void GameStateCampaignMissionSelect::FillStrategicMap() {
    Campaigns::Campaign* campaign = MissionSelectRunningCampaign();
    if (!campaign) {
        xDebug::Error(".\\GameStates\\states\\GameStateCampaignMissionSelect", 131, "Current campaign not set");
        return;
    }
    LevelList completed, available, hidden, locked;
    campaign->CollectCompletedLevels(completed);
    campaign->CollectAvailableLevels(available);
    campaign->CollectHiddenLevels(hidden);
    // A level is shown once: as available or hidden before as completed.
    RemoveListed(completed, available);
    RemoveListed(completed, hidden);
    // Every other level waits for others to be completed first.
    campaign->CollectLevels(locked);
    RemoveListed(locked, hidden);
    // Completed was trimmed above, but the levels taken out of it are in available or hidden,
    // which are removed here as well. With levels {A, B, C, D}, completed {A, B}, available {B, C}
    // and none hidden, completed becomes {A} and locked becomes {D}.
    RemoveListed(locked, completed);
    RemoveListed(locked, available);
    Game::Ui::StrategicMapWindow* map = Game::Ui::StrategicMapWindow::Existing();
    if (map) map->SetLevels(hidden, locked, completed, available);
    if (!m_movieMission.empty() && map) map->StartPlayableMission(m_movieMission);
}

}  // namespace GameStates
