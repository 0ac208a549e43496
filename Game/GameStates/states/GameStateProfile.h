#pragma once
// The profiles screen: its window opens on activation, marked for a new campaign when the
// player came through evCampaignNewSelectProfile.
#include "Game/GameStates/states/QuietState.h"

namespace GameStates {

class GameStateProfile : public QuietState {
public:
    explicit GameStateProfile(string name) : QuietState(std::move(name)) {}
    string StateClassName() const override { return "GameStateProfile"; }
    bool OnActivate(const eEvent& event) override;
};

}  // namespace GameStates
