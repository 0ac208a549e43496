#pragma once
// The edited level played inside the editor. Activation picks the current player (none: the
// console error "Can't set current player for simulation mode. Check kingdoms properties" and
// evFinishSimulation on the first tick), readies the camera and the fog of war, and shows the game
// interface (20021 {0, -1}); the first tick then announces the play (7000077).
//
// While it runs, the engine's 13093 switches between the game interface (byte 0) and the editor's
// view (byte non-zero) without leaving the state; F2 or F3 (7200061 with the scan code 0x3C or
// 0x3D) leave the game interface view: the scene goes back to game mode under the editor's page.
// The console's load-level request (7000183) is obeyed.
#include "Game/engine_control/GameStateInitGameHelper.h"
#include "gamestates/State.h"

namespace GameStates {

class GameStateEditorSimulation : public State, public GameStateInitGameHelper {
public:
    static constexpr int EV_VIEW_SWITCH = 13093;
    static constexpr int EV_KEY = 7200061;
    static constexpr int EV_SHOW_GAME_VIEW = 20021;
    static constexpr int EV_PLAY_STARTED = 7000077;
    static constexpr int KEY_F2 = 0x3C;
    static constexpr int KEY_F3 = 0x3D;

    explicit GameStateEditorSimulation(string name) : State(std::move(name)) {}
    string StateClassName() const override { return "GameStateEditorSimulation"; }

    bool OnActivate(const eEvent& event) override;
    bool ReceiveEvent(const eEvent& event) override;
    void Subscribe(EventSubscription& subscription) override;
    void OnDeactivate() override;

    // Shows or hides the game interface; showing it sends 20021 and announces the play again on
    // the next tick.
    void SetRunning(bool running);

    bool PlayerMissing() const { return m_playerMissing; }
    bool Running() const { return m_running; }
    bool StartPending() const { return m_startPending; }

private:
    void OnViewSwitch(const eEvent& event);
    void OnKey(const eEvent& event);

    bool m_playerMissing = false;
    bool m_running = false;
    bool m_startPending = false;
    bool m_ending = false;
};

}  // namespace GameStates
