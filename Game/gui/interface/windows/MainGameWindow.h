#pragma once
// The window "GAME_WINDOW": the in-game main window. So far it is registered under its id and behaves as every game
// window does; Show and Hide put it on the screen and take it off.
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/windows/BasicWindow.h"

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

private:
    FlagControl m_flagControl;
    static inline MainGameWindow* s_current = nullptr;
};

}  // namespace Game::Ui
