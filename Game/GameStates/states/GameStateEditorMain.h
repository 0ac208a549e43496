#pragma once
// The level editor's main state. So far it only logs its activation.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateEditorMain : public QuietState {
public:
    explicit GameStateEditorMain(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateEditorMain"; }
};

}  // namespace GameStates
