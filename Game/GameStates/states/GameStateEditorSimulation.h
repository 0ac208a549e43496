#pragma once
// The editor's running simulation of its level. So far it only logs its activation.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateEditorSimulation : public QuietState {
public:
    explicit GameStateEditorSimulation(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateEditorSimulation"; }
};

}  // namespace GameStates
