#pragma once
// The library's hint window "HINT": a logic window on layer 0 (drawn in front, never given input)
// that listens to the window stack's pointer hooks so that it can show the hint of the component
// under the pointer.
//
// This part holds the window and its place among the stack's listeners; showing and placing the
// hint join it with the controls.
#include "GUI/SystemLevel/Windows/IWindowAction.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

class HintWindow : public LogicWindow, public IWindowAction {
public:
    // Listens to the application's window stack while it lives.
    HintWindow();
    ~HintWindow() override;
};

}  // namespace GUI
