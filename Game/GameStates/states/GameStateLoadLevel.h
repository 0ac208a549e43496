#pragma once
// Loads a mission: the location that evLoadSelectedMission carries, or the saved game that
// evLoadSelectedGame points at. Activation only takes the request (and logs where loading
// begins); the first frame tick loads and sends evDone.
#include <cstdint>

#include "Game/SaveLoad/SaveLoadInfo.h"
#include "engine/scene/Location.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateLoadLevel : public State {
public:
    explicit GameStateLoadLevel(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateLoadLevel"; }

    // Refuses (false) every event but the two load requests.
    bool OnActivate(const eEvent& event) override;
    // The frame tick while active: a location is loaded after every window closed, a saved game
    // through the active profile's saves; then "LEVEL LOADED in" and evDone. A saved game without
    // a profile manager cannot be loaded: one console error and evBackToMainMenu. evBackToMainMenu
    // while loading goes on through the level and its unloading (evDone, then evBackToMainMenu).
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    const xScene::eLocation& Location() const { return m_location; }

private:
    xScene::eLocation m_location;
    Game::SaveLoad::SaveLoadInfo m_saveInfo;
    // The real-time tick of the activation, from which "LEVEL LOADED in" counts.
    uint32_t m_startTick = 0;
};

}  // namespace GameStates
