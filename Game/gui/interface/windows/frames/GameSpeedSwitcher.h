#pragma once
// The game speed and the pause toggle of a single game, through the speed counter
// "COUNTER_game_speed" of the main game window and the action "ToggleGamePauseAction". It is also
// the one way in for the scripts and cut scenes that set the speed ("zqSetGameSpeed",
// "zqRestoreGameSpeed"). It asks the scene's quant control for speeds and pauses on its own
// behalf (its address is the requester); in multiplayer the counter is hidden and the toggle does
// nothing.
//
// A counter text is read from its digits and points ("2.5x" is 2.5); a speed of (nearly) 0 pauses
// the game ("x" alone does). Speeds are shown with one significant digit ("0.5x") or, when whole,
// as the whole number ("2x").
#include <string>

#include "GUI/StdControls/CounterListener.h"
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {
class BaseComponent;
}

namespace Game::Ui {

class GameSpeedSwitcher : public GUI::CounterListener {
public:
    static constexpr const char* kCounterName = "COUNTER_game_speed";
    static constexpr const char* kPanelName = "GAME_SPEED_CTRL";
    // Below this a counter speed counts as 0.
    static constexpr float ZERO_SPEED = 0.00001f;

    // The main game window's first update after opening binds it to the game.
    void Activate(GUI::BaseComponent* counter);
    // The scene closes: the switcher's pause and speed end (single play).
    void Deactivate();
    // A speed of a script or cut scene (callers pass only speeds above 0).
    void SetSpeed(float speed);
    // Back to speed 1 once the counter was set; nothing before.
    void RestoreSpeed();
    void TogglePause();
    void OnCounterChanged(const std::string& text, GUI::Counter* counter) override;

    // Shows "<speed>x" on the counter (nothing for a negative speed).
    void ShowSpeed(float speed, GUI::BaseComponent* counter);
    // The counter's text; without a counter the main game window's is looked up.
    void SetCounterText(const std::string& text, GUI::BaseComponent* counter);

    // The text ShowSpeed shows without its "x".
    static std::string SpeedText(float speed);
    // The digits and points of the text read as a decimal number (0 when none).
    static float ParseCounterText(const std::string& text);

    bool IsPaused() const { return m_paused; }
    bool IsZeroSpeed() const { return m_zeroSpeed; }
    bool IsActive() const { return m_active; }
    float GetRememberedSpeed() const { return m_rememberedSpeed; }

private:
    bool m_paused = false;
    bool m_zeroSpeed = false;
    bool m_active = false;
    float m_rememberedSpeed = -1.0f;
};

// "ToggleGamePauseAction": the main game window's switcher toggles its pause.
class ToggleGamePauseAction : public GUI::Action {
public:
    ToggleGamePauseAction() : Action(true) { m_name = "ToggleGamePauseAction"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override;
};

void RegisterGameSpeedSwitcherActions();

}  // namespace Game::Ui
