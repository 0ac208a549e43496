#pragma once
// The base of a library window class that is its own single instance: the logic window and the
// registrator over the class (so `HintWindow::Get()` gives the one hint window).
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindowRegistrator.h"

namespace GUI {

template <class Window>
class WindowParent : public LogicWindow, public LogicWindowRegistrator<Window> {
protected:
    explicit WindowParent(const char* name) : LogicWindow(name) {}
};

}  // namespace GUI
