#pragma once
// The end of the editor's simulation. So far it only logs its activation.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateFinishEditorSimulation : public QuietState {
public:
    explicit GameStateFinishEditorSimulation(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateFinishEditorSimulation"; }
};

}  // namespace GameStates
