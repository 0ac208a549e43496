/*
 * Gives a box its standard buttons, turns a press into a notification with the button's code, and
 * closes the box with a result.
 */
#include "engine/ui/Box.h"

#include <memory>

namespace xUi {

void eBox::AddButtons(int mask) {
    if ((mask & BUTTON_OK) && !GetDialog("ok")) AddChild(std::make_unique<eButton>("ok", NOTIFY_OK));
    if ((mask & BUTTON_CANCEL) && !GetDialog("cancel")) AddChild(std::make_unique<eButton>("cancel", NOTIFY_CANCEL));
}

bool eBox::Press(const std::string& button) {
    // Null when the child is missing or is not an eButton.
    const auto* b = dynamic_cast<const eButton*>(GetDialog(button));
    if (!b || !b->Enable() || !Enable()) return false;
    OnNotify(b->Code());
    return true;
}

void eBox::EndModal(int code) {
    m_result = code;
    Modal(false);
    Show(false);
}

}  // namespace xUi
