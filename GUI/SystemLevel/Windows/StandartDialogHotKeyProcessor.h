#pragma once
// The keys of the standard dialogs (the system message box), each without Shift, Ctrl or Alt:
//   right arrow released  focus to the next component of the dialog; taken
//   left arrow released   focus to the previous one; the key goes on (to nothing here: 0)
//   Y                     presses the accept button
//   Escape, N             press the cancel button
//   Space, Enter          press the component that holds the focus (one shared press)
// The accept and cancel buttons are "but_yes" and "but_not" while the shown message is a
// question, and both "but_ok" otherwise. A key press gives the button a press, its release a
// release and a click; the answer is the hot key's.
#include "GUI/SystemLevel/Windows/IHotKeyProcessor.h"

namespace GUI {

class LogicWindow;

class StandartDialogHotKeyProcessor : public IHotKeyProcessor {
public:
    // The dialog is not owned.
    explicit StandartDialogHotKeyProcessor(LogicWindow* dialog) : m_dialog(dialog) {}
    int ProcessHotKey(const InputEvent& event) override;

private:
    LogicWindow* m_dialog;
};

}  // namespace GUI
