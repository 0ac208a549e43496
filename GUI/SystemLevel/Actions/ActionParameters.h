#pragma once
// The named values an action runs with: the parameters of the interface message whose event
// fired it. They stay until the next such firing.
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"

namespace GUI {

class ActionParameters {
public:
    ActionParameters() { m_values.reserve(10); }

    void Clear() { m_values.clear(); }
    void Add(const std::string& name, const PropertyValue& value) { m_values.push_back({name, value}); }
    // Replaces the value of the first parameter of that name, else adds it.
    void Set(const std::string& name, const PropertyValue& value);
    int GetCount() const { return static_cast<int>(m_values.size()); }
    const std::vector<NamedPropertyValue>& GetValues() const { return m_values; }

    // The first parameter of that name, or null.
    const PropertyValue* Find(const std::string& name) const;
    // The typed value of the first parameter of that name (bad_get for another type); a missing
    // one is reported and reads as 0 or the empty text.
    int GetInt(const std::string& name) const;
    std::string GetString(const std::string& name) const;

    // Writes the missing parameter's name to the interface log.
    static void ParameterNotExist(const std::string& name);

private:
    std::vector<NamedPropertyValue> m_values;
};

}  // namespace GUI
