#pragma once
// The library's message box, the logic window "SYSTEM_MSG": a modal dialog that shows a message
// or a question and answers its buttons' hot keys.
//
// This part holds the window; its hot keys and the show functions join it with the dialog boxes.
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

class MessageBoxDialog : public LogicWindow {
public:
    MessageBoxDialog() : LogicWindow("SYSTEM_MSG") {}
};

}  // namespace GUI
