#pragma once
// Leaves a mission: activation closes the in-game window and keeps the event that brought the
// state here; the first tick empties the scene and sends that event again (with the same location
// for evLoadSelectedMission), so that the container moves on.
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Location.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateUnloadLevel : public State {
public:
    explicit GameStateUnloadLevel(string name);
    string StateClassName() const override { return "GameStateUnloadLevel"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;

private:
    int m_followUpId = -1;
    string m_followUpName;
    xScene::eLocation m_location;
};

}  // namespace GameStates
