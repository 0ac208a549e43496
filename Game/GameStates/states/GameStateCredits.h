#pragma once
// The credits screen: its window opens on activation; the window sends evBackToMainMenu.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateCredits : public QuietState {
public:
    explicit GameStateCredits(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateCredits"; }
    bool OnActivate(const eEvent& event) override;
};

}  // namespace GameStates
