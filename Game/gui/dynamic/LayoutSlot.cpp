/*
 * Reads and writes a slot's size through its control when there is one, else through the slot's
 * own two numbers.
 */
#include "Game/gui/dynamic/LayoutSlot.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"

namespace GUI::Dynamic {

// With a control, the width given to the constructor is not used: the property is read afresh at
// each call.
int LayoutSlot::GetWidth() const { return m_control ? m_control->GetPropertyValue<int>("width") : m_width; }

int LayoutSlot::GetHeight() const { return m_control ? m_control->GetPropertyValue<int>("height") : m_height; }

void LayoutSlot::SetWidth(int width) {
    if (m_control)
        SetInt("width", width);
    else
        m_width = width;
}

void LayoutSlot::SetHeight(int height) {
    if (m_control)
        SetInt("height", height);
    else
        m_height = height;
}

void LayoutSlot::SetInt(const char* propertyName, int value) {
    if (m_control) m_control->SetPropertyValue(propertyName, PropertyValue(value), false);
}

}  // namespace GUI::Dynamic
