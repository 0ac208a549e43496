#pragma once
// The interface library's push button, class "Button", which may work as a check box
// ("checkbox_mode"). Windows read its checked state directly (LogicWindow::IsChildChecked) and
// set it with MT_BUTTON_SET_CHECKED and the bool parameter "checked".
//
// This part holds the textures' names, the check-box state and the click that toggles it; the
// looks, sounds and focus frame join it with the controls.
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"

namespace GUI {

class Button : public VisualComponent {
public:
    Button() { m_className = "Button"; }

    void FillProperties() override;
    void FillEvents() override;
    void FillMessageHandlers() override;
    // Passes the click on to the button's subscribers first; a check box then changes its state.
    int OnMouseClick(const InputEvent& event) override;

    bool IsChecked() const { return m_checked; }
    // Only in check-box mode, and only when the state changes; reported as "checked".
    void SetChecked(bool checked);

private:
    // "checked" that is not a bool is the library's bad_get.
    bool HandleSetChecked(const InterfaceMessage& message);
    bool IsCheckBox() const;

    bool m_checked = false;
};

}  // namespace GUI
