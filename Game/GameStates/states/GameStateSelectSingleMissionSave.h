#pragma once
// The saved games of single missions, over the menu or a running mission (the fog of war stays
// on behind it). The list window opens with the second delivery of evLoadMissionDlg, which
// carries the opener; leaving it without loading (evBackToPreviousState) returns to the mission
// (evBack) or to the single missions' menu (evSelectMission).
#include "Game/engine_control/GameStateForOfWarInitHelper.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateSelectSingleMissionSave : public State, public GameStateForOfWarInitHelper {
public:
    static constexpr int OPENER_INGAME = 0;
    static constexpr int OPENER_MENU = 1;
    static constexpr int GDOM_UNDEFINED = 2;

    explicit GameStateSelectSingleMissionSave(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateSelectSingleMissionSave"; }

    bool OnActivate(const eEvent& event) override;
    // Always false: the events go on to the container.
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    void ToPreviousState();
    int Opener() const { return m_opener; }

private:
    int m_opener = GDOM_UNDEFINED;
};

}  // namespace GameStates
