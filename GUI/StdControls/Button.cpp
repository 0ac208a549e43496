#include "GUI/StdControls/Button.h"

#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

namespace GUI {

void Button::FillProperties() {
    VisualComponent::FillProperties();
    AddProperty("texture", "");
    AddProperty("highlight_texture", "");
    AddProperty("checkbox_mode", false);
}

void Button::FillEvents() {
    VisualComponent::FillEvents();
    DeclareEvent(MT_BUTTON_SET_CHECKED);
}

void Button::FillMessageHandlers() {
    VisualComponent::FillMessageHandlers();
    SetMessageHandler(MT_BUTTON_SET_CHECKED, &Button::HandleSetChecked);
}

bool Button::IsCheckBox() const {
    static const int checkboxMode = GetPropertyId("checkbox_mode");
    return GetPropertyValue<bool>(checkboxMode);
}

int Button::OnMouseClick(const InputEvent& event) {
    VisualComponent::OnMouseClick(event);
    if (IsCheckBox()) SetChecked(!m_checked);
    return 2;
}

void Button::SetChecked(bool checked) {
    if (!IsCheckBox() || checked == m_checked) return;
    m_checked = checked;
    SetReportedValue("checked", checked);
}

bool Button::HandleSetChecked(const InterfaceMessage& message) {
    SetChecked(message.GetParameterValueByName("checked").GetBool());
    return true;
}

}  // namespace GUI
