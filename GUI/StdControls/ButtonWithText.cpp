/*
 * Keeps a caption label inside a button in step with the button's state. FillProperties declares a
 * font and a colour for each of the four looks, FillChildren creates the label, links the text
 * properties to it and fixes its layout settings, and UpdateLabelStyle copies the current look's
 * pair onto it. Update asks for that copy on each call but writes on a change of look, while
 * ApplyChanges forces it.
 */
#include "GUI/StdControls/ButtonWithText.h"

#include "GUI/StdControls/Label.h"

namespace GUI {
namespace {

void SetOrAddProperty(BaseComponent& component, const std::string& name, const PropertyValue& value) {
    if (!component.HasProperty(GetPropertyId(name))) component.AddProperty(name, value);
    component.SetPropertyValue(name, value);
}

struct LookStyle {
    int font, colour;
};

// By look: normal, disabled, highlight, down.
const LookStyle& StyleOf(Button::State state) {
    // The state is the index into this table, so the rows must stay in the numeric order of
    // Button::State.
    static const LookStyle styles[4] = {
        {GetPropertyId("label_normal_font"), GetPropertyId("label_normal_color")},
        {GetPropertyId("label_disabled_font"), GetPropertyId("label_disabled_color")},
        {GetPropertyId("label_highlight_font"), GetPropertyId("label_highlight_color")},
        {GetPropertyId("label_down_font"), GetPropertyId("label_down_color")},
    };
    return styles[state];
}

}  // namespace

void ButtonWithText::FillProperties() {
    Button::FillProperties();
    for (const char* look : {"normal", "disabled", "highlight", "down"}) {
        AddProperty(std::string("label_") + look + "_font", "");
        AddProperty(std::string("label_") + look + "_color", "");
    }
    (void)StyleOf(STATE_NORMAL);
}

void ButtonWithText::FillChildren() {
    Button::FillChildren();
    // The cast gives null when the child is not a Label; the links and settings are then skipped,
    // and UpdateLabelStyle returns at once.
    m_label = dynamic_cast<Label*>(CreateChild("Label", "button_text", true));
    if (!m_label) return;
    AddLinkedProperty("text", "button_text", "caption");
    for (const char* shared : {"text_align", "text_dx", "text_dy", "kerning"})
        AddLinkedProperty(shared, "button_text", shared);
    // The pointer goes to the button, never to its caption.
    const NamedPropertyValue labelSettings[] = {
        {"max_text_length", PropertyValue(-1)}, {"word_wrap", PropertyValue(false)},
        {"crop_text", PropertyValue(false)},    {"stretch", PropertyValue(true)},
        {"can_be_outside", PropertyValue(true)}, {"transparent", PropertyValue(true)},
        {"align", PropertyValue("AL_CLIENT")},
    };
    for (const NamedPropertyValue& setting : labelSettings) SetOrAddProperty(*m_label, setting.name, setting.value);
    SetPropertyValueById(Ids().stretch, PropertyValue(true));
    SetOrAddProperty(*this, "adjust_bounds", PropertyValue(false));
}

void ButtonWithText::UpdateLabelStyle(bool force) {
    if (!m_label) return;
    const LookStyle& style = StyleOf(GetState());
    // Property ids are compared, not their values: a new font text under the same property goes
    // unnoticed here, which is why ApplyChanges passes force.
    if (force || style.font != m_appliedFont) {
        m_label->SetPropertyValue("font", GetProperty(style.font));
        m_appliedFont = style.font;
    }
    if (force || style.colour != m_appliedColour) {
        m_label->SetPropertyValue("font_color", GetProperty(style.colour));
        m_appliedColour = style.colour;
    }
}

bool ButtonWithText::Update(float seconds) {
    // Runs ahead of the base update, so a state changed inside Button::Update reaches the label at
    // the next call.
    UpdateLabelStyle(false);
    return Button::Update(seconds);
}

bool ButtonWithText::ApplyChanges() {
    UpdateLabelStyle(true);
    return Button::ApplyChanges();
}

}  // namespace GUI
