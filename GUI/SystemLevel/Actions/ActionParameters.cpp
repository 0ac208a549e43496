/*
 * Keeps named values in a plain list and searches it from the front, so the first entry of a name
 * decides each lookup. The typed getters go through Find and, when it yields null, report the name
 * and return a neutral value instead.
 */
#include "GUI/SystemLevel/Actions/ActionParameters.h"

#include "GUI/SystemLevel/Log/GUIConsole.h"

namespace GUI {

// The pointer leads into m_values, so a later Add or Clear can leave it dangling.
const PropertyValue* ActionParameters::Find(const std::string& name) const {
    for (const NamedPropertyValue& entry : m_values)
        if (entry.name == name) return &entry.value;
    return nullptr;
}

void ActionParameters::Set(const std::string& name, const PropertyValue& value) {
    for (NamedPropertyValue& entry : m_values)
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    Add(name, value);
}

int ActionParameters::GetInt(const std::string& name) const {
    const PropertyValue* value = Find(name);
    if (!value) {
        ParameterNotExist(name);
        return 0;
    }
    return value->GetInt();
}

std::string ActionParameters::GetString(const std::string& name) const {
    const PropertyValue* value = Find(name);
    if (!value) {
        ParameterNotExist(name);
        return std::string();
    }
    return value->GetString();
}

void ActionParameters::ParameterNotExist(const std::string& name) {
    GUI_WRITE_ERR("ActionParameters::ParameterNotExist:  " + name);
}

}  // namespace GUI
