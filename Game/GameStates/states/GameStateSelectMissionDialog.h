#pragma once
// The single missions' mission dialog over the menu: opened on activation, closed on
// deactivation; it takes the picked mission and its start as the menu state does.
#include "Game/GameStates/states/GameStateSelectMission.h"

namespace GameStates {

class GameStateSelectMissionDialog : public GameStateSelectMission {
public:
    explicit GameStateSelectMissionDialog(string name) : GameStateSelectMission(std::move(name)) {}
    string StateClassName() const override { return "GameStateSelectMissionDialog"; }

    bool OnActivate(const eEvent& event) override;
    void OnDeactivate() override;
};

}  // namespace GameStates
