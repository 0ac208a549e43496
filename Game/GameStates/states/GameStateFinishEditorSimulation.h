#pragma once
// The end of the editor's simulation: on its first tick, while the scene is still in game mode,
// it brings the edited level back as it was before the simulation (the scene manager's mode 0x51
// from "editor_current.map" and "editor_current.mi" in the profile, under the editor's origin),
// keeps the scene's location, deletes both files and sends evGameModeReset, which returns the
// editor to its main state. A scene already out of game mode is left alone.
#include "gamestates/State.h"

namespace GameStates {

class GameStateFinishEditorSimulation : public State {
public:
    static constexpr int EV_LEAVE_GAME_MODE = 13087;
    static constexpr const char* MAP_FILE = "editor_current.map";
    static constexpr const char* MISSION_FILE = "editor_current.mi";

    explicit GameStateFinishEditorSimulation(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateFinishEditorSimulation"; }

    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
};

}  // namespace GameStates
