#pragma once
// The after-match screen of a mission. So far it only logs its activation and leaves on the
// events its container moves on (evDone, evLoadSelectedMission, evCredits).
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateAftermath : public QuietState {
public:
    explicit GameStateAftermath(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateAftermath"; }
};

}  // namespace GameStates
