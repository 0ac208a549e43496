#pragma once
// A property value an appearance sets on its control, typed from the text of its file: a text
// that starts with a number is a float (every integer too), "true" and "false" (small letters
// only) are bools, anything else stays a string. Property blocks type their entries by another
// rule.
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"

namespace GUI {
class BaseComponent;
}

namespace GUI::Dynamic {

class TypedPropertyValue {
public:
    // Takes the id of the name from the process's property id table, then types the text.
    TypedPropertyValue(const std::string& propertyName, const std::string& valueText);

    int GetId() const { return m_id; }
    const PropertyValue& GetValue() const { return m_value; }
    // The name of the id; empty for an unknown id.
    void GetName(std::string& out) const;

private:
    int m_id = -1;
    PropertyValue m_value;
};

// The value the text of a typed property value stands for.
PropertyValue TypePropertyValueText(const std::string& text);

// Sets each value on the control by id (not locking), in order.
void ApplyPropertyValues(BaseComponent& control, const std::vector<TypedPropertyValue>& values);
// Puts back the class defaults of the same properties; a property the class's defaults do not
// list keeps the value it has.
void ApplyPropertyValueList(BaseComponent& control, const std::vector<TypedPropertyValue>& values);

}  // namespace GUI::Dynamic
