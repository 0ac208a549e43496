#pragma once
// The strategic map between two campaign levels. Entering the campaign makes its first campaign
// current and, for a new campaign, plays its introduction video first; the map opens when no
// video plays, and is filled on the next tick. A map that offers only one movie level not shown
// on the map starts that level at once. A campaign completed (7000113) or gone leaves for the
// main menu.
#include <string>

#include "Game/gui/video/VideoPlayList.h"
#include "engine/core/Eventable.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateCampaignMissionSelect : public State, public eEventable {
public:
    static constexpr int EV_CAMPAIGN_CHANGED = 7000113;

    explicit GameStateCampaignMissionSelect(string name);
    ~GameStateCampaignMissionSelect() override;
    string StateClassName() const override { return "GameStateCampaignMissionSelect"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription&) override {}
    void HandleEvent(const eEvent& event) override;

    void ChooseMission();
    void FillStrategicMap();

    const std::string& MovieMission() const { return m_movieMission; }
    bool IntroPlaying() const { return m_introPlaying; }

private:
    bool m_introPlaying = false;
    bool m_refreshPending = false;
    std::string m_movieMission;
    bool m_campaignChanged = false;
    Game::Ui::VideoPlayList m_introPlayList;
};

}  // namespace GameStates
