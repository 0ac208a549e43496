#pragma once
// A logic window that answers keys through a hot-key processor of class Processor, made with the
// dialog and gone with it. Only key events (keyboard and game-pad keys) reach the processor; the
// dialog takes no other input it is offered.
//
//   class MessageBoxDialog : public GUI::Dialog<MessageBoxDialog, GUI::StandartDialogHotKeyProcessor> { ... };
#include <memory>

#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

template <class Window, class Processor>
class Dialog : public LogicWindow {
public:
    explicit Dialog(const char* name) : LogicWindow(name), m_processor(std::make_unique<Processor>(this)) {}

    int OnInput(const InputEvent& event) override { return event.IsKey() ? m_processor->ProcessHotKey(event) : 0; }

    Processor& GetHotKeyProcessor() { return *m_processor; }

private:
    std::unique_ptr<Processor> m_processor;
};

}  // namespace GUI
