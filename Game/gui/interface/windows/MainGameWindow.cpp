#include "Game/gui/interface/windows/MainGameWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"

namespace Game::Ui {
namespace {

// Null before the windows are made (the interface is not up).
GUI::LogicWindow* FindMainGameWindow() {
    return GUI::LogicWindowManager::IsInitialize() ? GUI::LogicWindowManager::Find(MainGameWindow::kWindowName) : nullptr;
}

bool g_chatFocused = false;
bool g_textInput = false;
bool g_active = true;

}  // namespace

bool MainGameWindow::Show() {
    GUI::Application& application = GUI::Application::Instance();
    if (GUI::LogicWindow* menu = application.FindOpenWindow(IngameMenuWindow::kWindowName)) menu->Close();
    GUI::LogicWindow* window = FindMainGameWindow();
    return window && window->Open(2, 0);
}

void MainGameWindow::Hide() {
    if (GUI::LogicWindow* window = FindMainGameWindow()) window->Close();
}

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
