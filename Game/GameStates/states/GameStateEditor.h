#pragma once
// The level editor and the simulation of the edited level.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStateEditor : public StateContainer {
public:
    explicit GameStateEditor(string name);
    string StateClassName() const override { return "GameStateEditor"; }
};

}  // namespace GameStates
