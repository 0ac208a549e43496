#pragma once
// The campaign's saved games. The list window opens for its opener (the menus, the strategic map
// or a running level); leaving it without loading (evBackToPreviousState) goes back where it was
// opened: to the map (evSelectCampaignMission), out of the campaign (evBack) or to the level
// (evBackToGame). The fog of war stays on behind it.
#include "gamestates/State.h"
#include "Game/engine_control/GameStateForOfWarInitHelper.h"

namespace GameStates {

class GameStateSelectCampaignSave : public State, public GameStateForOfWarInitHelper {
public:
    static constexpr int OPENER_INGAME = 0;
    static constexpr int OPENER_MENU = 1;
    static constexpr int OPENER_UNDEFINED = 2;

    explicit GameStateSelectCampaignSave(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateSelectCampaignSave"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    bool ToPreviousState();
    int Opener() const { return m_opener; }

private:
    int m_opener = OPENER_UNDEFINED;
};

}  // namespace GameStates
