#pragma once
// The single missions' menu: the menu videos and music go on behind it. The mission windows tell
// which mission was picked (7200024, its location) and when to start it (7200020), which sends
// evLoadSelectedMission with that location.
#include "engine/scene/Location.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateSelectMission : public State {
public:
    static constexpr int EV_MISSION_PICKED = 7200024;
    static constexpr int EV_START_PICKED_MISSION = 7200020;

    explicit GameStateSelectMission(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateSelectMission"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;

    const xScene::eLocation& Picked() const { return m_picked; }

private:
    xScene::eLocation m_picked;
};

}  // namespace GameStates
