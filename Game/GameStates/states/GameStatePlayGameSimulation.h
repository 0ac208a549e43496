#pragma once
// The editor's simulation of its level: running, its after-match screen, and its end.
#include "gamestates/StateContainer.h"

namespace GameStates {

class GameStatePlayGameSimulation : public StateContainer {
public:
    explicit GameStatePlayGameSimulation(string name);
    string StateClassName() const override { return "GameStatePlayGameSimulation"; }
};

}  // namespace GameStates
