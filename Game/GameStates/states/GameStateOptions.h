#pragma once
// The options screen: its window opens on activation. Over a running mission (the in-game window
// open) the fog of war stays on behind it.
#include "Game/GameStates/states/QuietState.h"
#include "Game/engine_control/GameStateForOfWarInitHelper.h"

namespace GameStates {

class GameStateOptions : public QuietState, public GameStateForOfWarInitHelper {
public:
    explicit GameStateOptions(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateOptions"; }
    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

}  // namespace GameStates
