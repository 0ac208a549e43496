#pragma once
// The level editor's main state, active while the designer edits a level: the default camera
// control is in charge, the minimap exists, the editor's page is shown and the unit decorations
// are loaded. The engine's 20030 sets the camera up again; the console's load-level request
// (7000183) is obeyed.
#include "Game/engine_control/GameStateCameraInitHelper.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateEditorMain : public State, public GameStateCameraInitHelper {
public:
    static constexpr int EV_CAMERA_RESET = 20030;

    explicit GameStateEditorMain(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateEditorMain"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;
};

}  // namespace GameStates
