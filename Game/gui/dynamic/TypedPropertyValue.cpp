/*
 * Turns property texts into typed values and applies them to a control, or puts the class defaults
 * back. A TypedPropertyValue resolves its name to an id once, when built, so applying goes by id;
 * only the way back to the defaults needs the name again, since the defaults are listed by name.
 */
#include "Game/gui/dynamic/TypedPropertyValue.h"

#include <cctype>
#include <cstdio>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"

namespace GUI::Dynamic {

namespace {

// Whether the text begins with a decimal number: "%f" alone would also take "inf", "nan" and
// "infinity", which would turn words such as "information" into numbers.
bool StartsWithDecimal(const std::string& text) {
    // Skips spaces, one sign and one point, then wants a digit: " -.5" passes, "-" and "inf" do
    // not.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

PropertyValue TypePropertyValueText(const std::string& text) {
    float number = 0.0f;
    // sscanf reads only the leading number, so "12px" becomes 12.0.
    if (StartsWithDecimal(text) && std::sscanf(text.c_str(), "%f", &number) == 1) return PropertyValue(number);
    if (text == "true") return PropertyValue(true);
    if (text == "false") return PropertyValue(false);
    return PropertyValue(text);
}

TypedPropertyValue::TypedPropertyValue(const std::string& propertyName, const std::string& valueText)
    : m_id(propertyName.empty() ? -1 : PropertyIdTable::Instance().GetId(propertyName)) {
    // Without an id the text is not typed and the value stays as default-constructed.
    if (m_id >= 0) m_value = TypePropertyValueText(valueText);
}

void TypedPropertyValue::GetName(std::string& out) const {
    out = m_id < 0 ? std::string() : PropertyIdTable::Instance().GetName(m_id);
}

void ApplyPropertyValues(BaseComponent& control, const std::vector<TypedPropertyValue>& values) {
    for (const TypedPropertyValue& value : values) control.SetPropertyValueById(value.GetId(), value.GetValue(), false);
}

void ApplyPropertyValueList(BaseComponent& control, const std::vector<TypedPropertyValue>& values) {
    for (const TypedPropertyValue& value : values) {
        std::string name;
        value.GetName(name);
        // An unknown id or a nameless one has no default to look for.
        if (value.GetId() < 0 || name.empty()) continue;
        const std::vector<NamedPropertyValue>& defaults =
            Application::Instance().FindDefaultProperties(control.GetClassName());
        for (const NamedPropertyValue& entry : defaults) {
            // The first entry with the name wins.
            if (entry.name != name) continue;
            control.SetPropertyValueById(value.GetId(), entry.value, false);
            break;
        }
    }
}

}  // namespace GUI::Dynamic
