#pragma once
// The single instance of a logic window class and the three functions the window registry keeps
// for it: make the instance, delete it, and give it out.
//
//   class MainMenuWindow : public GUI::LogicWindow {
//   public:
//       static constexpr const char* kWindowName = "MAIN_MENU";          // its reports' window
//       static constexpr const char* kClassName = "Game::MainMenuWindow"; // its reports' class
//       MainMenuWindow() : LogicWindow(kWindowName) {}
//   };
//   GUI::LogicWindowRegistrator<MainMenuWindow>::Registrate("MAIN_MENU");   // before start-up
//
// Misuse is an assertion from the source "SystemLevel/Windows/ManagerWindows" naming the function
// as "GUI::LogicWindowRegistrator<class Game::MainMenuWindow>::WR_Get"; a window asked for before
// it is made or after it is gone is null.
#include <string>

#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "StdLibrary/Std/FormatString.h"

namespace GUI {

class LogicWindow;

namespace RegistratorReports {
// The registrator's assertion from its source, for the function of the window class.
void Failed(const char* expression, const char* message, const char* windowClass, const char* function, int line);
}  // namespace RegistratorReports

template <class Window>
class LogicWindowRegistrator {
public:
    // A second instance is an assertion, and the first one stays.
    static void WR_Initialize() {
        if (WR_singlet) {
            RegistratorReports::Failed("!WR_singlet", nullptr, Window::kClassName, "WR_Initialize", __LINE__);
            return;
        }
        WR_singlet = new Window();
    }
    static void WR_Release() {
        if (!WR_singlet) {
            RegistratorReports::Failed("WR_singlet", nullptr, Window::kClassName, "WR_Release", __LINE__);
            return;
        }
        delete WR_singlet;
        WR_singlet = nullptr;
    }
    static LogicWindow* WR_Get() { return Find("WR_Get", __LINE__); }
    // What every window class's own Instance asks.
    static Window* Get() { return Find("Get", __LINE__); }
    // The window, or null while it does not exist (no report): for callers that also run without
    // an interface, such as commands executed on a peer.
    static Window* GetIfCreated() { return WR_singlet; }

    static void Registrate(const char* name, bool replace = false) {
        LogicWindowManager::Registrate(name, &WR_Initialize, &WR_Release, &WR_Get, replace);
    }
    // The same with a registry other than the process's (the registry's own start).
    static void Registrate(LogicWindowManager& manager, const char* name, bool replace) {
        manager.Add(name, &WR_Initialize, &WR_Release, &WR_Get, replace);
    }

private:
    static Window* Find(const char* function, int line) {
        if (!WR_singlet)
            RegistratorReports::Failed(
                "WR_singlet", StdLib::FormatString("LogicWindow '%s' does not exist!", Window::kWindowName).c_str(),
                Window::kClassName, function, line);
        return WR_singlet;
    }

    static inline Window* WR_singlet = nullptr;
};

}  // namespace GUI
