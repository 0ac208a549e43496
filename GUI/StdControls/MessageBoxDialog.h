#pragma once
// The library's message box, the logic window "SYSTEM_MSG": a modal dialog that shows a message
// with "but_ok", or a question with "but_yes" and "but_not", and answers the standard dialog keys
// (StandartDialogHotKeyProcessor). Its look is the skin's window "SYSTEM_MSG".
#include "GUI/StdControls/Dialog.h"
#include "GUI/SystemLevel/Windows/StandartDialogHotKeyProcessor.h"

namespace GUI {

class MessageBoxDialog : public Dialog<MessageBoxDialog, StandartDialogHotKeyProcessor> {
public:
    static constexpr const char* kWindowName = "SYSTEM_MSG";
    static constexpr const char* kClassName = "GUI::MessageBoxDialog";

    MessageBoxDialog() : Dialog(kWindowName) {}
};

}  // namespace GUI
