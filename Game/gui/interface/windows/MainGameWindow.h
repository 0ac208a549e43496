#pragma once
// The window "GAME_WINDOW": the in-game main window. It behaves as every game window does, keeps the
// game-speed switcher, and says whether the player is typing (the chat's input or the window's own
// text input), during which the keys do not scroll the camera.
#include "Game/gui/interface/windows/BasicWindow.h"
#include "Game/gui/interface/windows/frames/GameSpeedSwitcher.h"

namespace Game::Ui {

class MainGameWindow : public BaseWindow<MainGameWindow> {
public:
    static constexpr const char* kWindowName = "GAME_WINDOW";
    static constexpr const char* kClassName = "Game::Ui::MainGameWindow";

    MainGameWindow() : BaseWindow(kWindowName) {}

    // The speed switcher of the game; one for the process, as the window is.
    static GameSpeedSwitcher& SpeedSwitcher();
    // Whether the chat's message input has the focus or the window's text input is active.
    static bool IsTypingText();
    static void SetChatInputFocused(bool focused);
    static void SetTextInputActive(bool active);
    // The window's active flag (its re-initialisation sets it; "zqGUIVisible" sets it too).
    static bool IsActive();
    static void SetActive(bool active);
};

// Whether the interface's top window is "GAME_WINDOW" (false while the interface is not up).
bool IsMainGameWindowOnTop();

}  // namespace Game::Ui
