#pragma once
// The three functions the window registry keeps for one logic window class: make its single
// instance, delete it, and give it out.
//
//   using Registrator = GUI::LogicWindowRegistrator<MainMenuWindow>;
//   Registrator::Registrate("MAIN_MENU");   // before the interface starts
#include "GUI/SystemLevel/Windows/LogicWindowManager.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

class LogicWindow;

template <class Window>
class LogicWindowRegistrator {
public:
    // A second instance is an assertion, and none is made.
    static void WR_Initialize() {
        AssertEx(!WR_singlet, "!WR_singlet");
        if (!WR_singlet) WR_singlet = new Window();
    }
    static void WR_Release() {
        delete WR_singlet;
        WR_singlet = nullptr;
    }
    static LogicWindow* WR_Get() { return WR_singlet; }

    static void Registrate(const char* name, bool replace = false) {
        LogicWindowManager::Registrate(name, &WR_Initialize, &WR_Release, &WR_Get, replace);
    }
    // The same with a registry other than the process's (the registry's own start).
    static void Registrate(LogicWindowManager& manager, const char* name, bool replace) {
        manager.Add(name, &WR_Initialize, &WR_Release, &WR_Get, replace);
    }

private:
    static inline Window* WR_singlet = nullptr;
};

}  // namespace GUI
