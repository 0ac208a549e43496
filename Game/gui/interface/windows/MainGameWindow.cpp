#include "Game/gui/interface/windows/MainGameWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/InitGUI.h"

namespace Game::Ui {

namespace {
bool g_chatFocused = false;
bool g_textInput = false;
bool g_active = true;
}  // namespace

GameSpeedSwitcher& MainGameWindow::SpeedSwitcher() {
    static GameSpeedSwitcher switcher;
    return switcher;
}

bool MainGameWindow::IsTypingText() { return g_chatFocused || g_textInput; }
void MainGameWindow::SetChatInputFocused(bool focused) { g_chatFocused = focused; }
void MainGameWindow::SetTextInputActive(bool active) { g_textInput = active; }
bool MainGameWindow::IsActive() { return g_active; }
void MainGameWindow::SetActive(bool active) { g_active = active; }

bool IsMainGameWindowOnTop() {
    return IsGUIInitialized() && GUI::Application::Instance().GetTopWindowName() == MainGameWindow::kWindowName;
}

}  // namespace Game::Ui
