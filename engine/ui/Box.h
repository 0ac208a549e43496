#pragma once
// The editors' box dialogs (headless): a dialog with a title, a status bar text, and the standard
// buttons that AddButtons makes as children - "ok" (notification 260) and "cancel" (261). A button
// pressed (Press) notifies the box with its code; EndModal(code) closes a modal box with its
// result (hidden, no longer modal). The box is also a data-definition server the editors fill.
#include <string>

#include "engine/dda/Server.h"
#include "engine/ui/Dialog.h"

namespace xUi {

class eBox : public eDialog, public xDda::eServer {
public:
    static constexpr int BUTTON_OK = 1;
    static constexpr int BUTTON_CANCEL = 2;
    static constexpr int NOTIFY_OK = 260;
    static constexpr int NOTIFY_CANCEL = 261;

    explicit eBox(std::string name = {}) : eDialog(std::move(name)) {}

    const std::string& Title() const { return m_title; }
    void Title(std::string title) { m_title = std::move(title); }
    const std::string& Status() const { return m_status; }
    void Status(std::string text) { m_status = std::move(text); }
    // The buttons of the mask (BUTTON_OK | BUTTON_CANCEL = 3), each once.
    void AddButtons(int mask);
    // A child button's press: the box hears its notification code.
    bool Press(const std::string& button);
    void EndModal(int code);
    // The code the box ended with (0 while open).
    int Result() const { return m_result; }

private:
    std::string m_title;
    std::string m_status;
    int m_result = 0;
};

// A button of a box: its notification code.
class eButton : public eDialog {
public:
    eButton(std::string name, int code) : eDialog(std::move(name)), m_code(code) {}
    int Code() const { return m_code; }

private:
    int m_code;
};

}  // namespace xUi
