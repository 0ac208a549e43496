#pragma once
// Leaves a campaign level: activation closes the in-game window and notes where to go (evDone:
// the strategic map, evBackToMainMenu: the main menu, evLoadSelectedMission: that mission); the
// first tick closes every window, empties the scene and sends the event that goes there.
#include "engine/scene/Location.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateUnloadCampaignLevel : public State {
public:
    enum WhereToGo : int { GOTO_MAIN_MENU = 0, GOTO_MISSION_SELECT = 1, GOTO_MISSION = 2, GOTO_SOMEWHERE = 3 };

    explicit GameStateUnloadCampaignLevel(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateUnloadCampaignLevel"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription&) override {}

    int WhereTo() const { return whereToGo; }

private:
    int whereToGo = GOTO_SOMEWHERE;
    xScene::eLocation m_location;
};

}  // namespace GameStates
