#pragma once
// The multiplayer front end and its games. Still without states of its own: until they come,
// entering it is refused as an activation without an entry transition.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateMultiplayer : public StateContainer {
public:
    explicit GameStateMultiplayer(string name) : StateContainer(std::move(name)) {}
    string StateClassName() const override { return "GameStateMultiplayer"; }
};

}  // namespace GameStates
