#pragma once
// A button with a caption, class "ButtonWithText": a child label "button_text" fills the button
// and shows "text" (with "text_align", "text_dx", "text_dy" and "kerning" passed on to it) in the
// font and colour of the button's look: "label_normal_font" and "label_normal_color", and the
// same for "disabled", "highlight" and "down". A look's style is applied when the look changes,
// and on every application of changes.
#include "GUI/StdControls/Button.h"

namespace GUI {

class Label;

class ButtonWithText : public Button {
public:
    ButtonWithText() { m_className = "ButtonWithText"; }

    void FillProperties() override;
    void FillChildren() override;
    bool Update(float seconds) override;
    bool ApplyChanges() override;

    Label* GetLabel() const { return m_label; }

private:
    // The look's font and colour go to the label when forced or when the look's property is
    // another than the one applied last.
    void UpdateLabelStyle(bool force);

    Label* m_label = nullptr;
    int m_appliedFont = -1;
    int m_appliedColour = -1;
};

}  // namespace GUI
