#pragma once
// The root of the game-state tree, stored as ".". The states below it and its transitions come
// with the states themselves; a root without any leaves the start-up to whoever sends evStartup.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateMain : public StateContainer {
public:
    GameStateMain() : StateContainer(".") {}
    string StateClassName() const override { return "GameStates::GameStateMain"; }
};

}  // namespace GameStates
