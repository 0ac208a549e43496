#include "Game/gui/interface/windows/MainGameWindow.h"

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "Game/gui/interface/windows/IngameMenuWindow.h"

namespace Game::Ui {
namespace {

// Null before the windows are made (the interface is not up).
GUI::LogicWindow* FindMainGameWindow() {
    return GUI::LogicWindowManager::IsInitialize() ? GUI::LogicWindowManager::Find(MainGameWindow::kWindowName) : nullptr;
}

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

}  // namespace Game::Ui
