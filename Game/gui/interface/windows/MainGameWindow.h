#pragma once
// The window "GAME_WINDOW": the in-game main window. It behaves as every game window does; Show and
// Hide put it on the screen and take it off. It keeps the game-speed switcher and the flag control's
// local previews, and says whether the player is typing (the chat's input or the window's own text
// input), during which the keys do not scroll the camera.
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"

namespace Game::Ui {

class MainGameWindow : public BaseWindow<MainGameWindow> {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    static constexpr const char* kClassName = "Game::Ui::MainGameWindow";

    // Closes the in-game menu when it is open and opens the window on layer 2; whether it opened
    // (false when the window is not made).
    static bool Show();
    // Closes the window when it is made.
    static void Hide();

    MainGameWindow() : BaseWindow(kWindowName) { s_current = this; }
    ~MainGameWindow() override {
        if (s_current == this) s_current = nullptr;
    }
    MainGameWindow(const MainGameWindow&) = delete;
    MainGameWindow& operator=(const MainGameWindow&) = delete;

    // The window while it exists, else null (Instance() asserts without one; the flag commands run
    // in games without an interface too).
    static MainGameWindow* Current() { return s_current; }

    // The flag placement control's local previews.
    FlagControl& GetFlagControl() { return m_flagControl; }

    // The speed switcher of the game; one for the process, as the window is.
    static GameSpeedSwitcher& SpeedSwitcher();
    // Whether the chat's message input has the focus or the window's text input is active.
    static bool IsTypingText();
    static void SetChatInputFocused(bool focused);
    static void SetTextInputActive(bool active);
    // The window's active flag (its re-initialisation sets it; "zqGUIVisible" sets it too).
    static bool IsActive();
    static void SetActive(bool active);

private:
    FlagControl m_flagControl;
    static inline MainGameWindow* s_current = nullptr;
};

// Whether the interface's top window is "GAME_WINDOW" (false while the interface is not up).
bool IsMainGameWindowOnTop();

}  // namespace Game::Ui
