#pragma once
// One interface message: a type, the window and component it is addressed to (or the component
// itself), and up to 69 named parameters. Messages are built in place and reused, so the
// parameter slots are fixed.
#include <array>
#include <ostream>
#include <string>

#include "GUI/SystemLevel/BaseComponents/NamedPropertyValue.h"

namespace GUI {

class BaseComponent;

constexpr int MESSAGE_PARAM_SIZE = 70;

class InterfaceMessage {
public:
    InterfaceMessage() = default;
    InterfaceMessage(int type, const std::string& windowName, const std::string& componentName);

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    const std::string& GetTargetWindowName() const { return m_windowName; }
    const std::string& GetTargetComponentName() const { return m_componentName; }
    void SetTargetNames(const std::string& windowName, const std::string& componentName);
    BaseComponent* GetTargetComponent() const { return m_targetComponent; }
    void SetTargetComponent(BaseComponent* component) { m_targetComponent = component; }

    // Appends a parameter; the 70th is refused with an assertion and dropped.
    void AddParameter(const std::string& name, const PropertyValue& value);
    int GetParameterCount() const { return m_count; }
    // An index at or above the count is fatal.
    const NamedPropertyValue& GetParameterByIndex(unsigned index) const;
    const PropertyValue& GetParameterValueByIndex(unsigned index) const;
    // The first parameter of exactly that name, or the shared empty value.
    const PropertyValue& GetParameterValueByName(const std::string& name) const;

    // No parameters, no target, empty names, type -1.
    void Clear();
    // No parameters; the rest stays.
    void ResetParameters() { m_count = 0; }
    // Addresses a recorded target component by its name instead, so that the message outlives it.
    void ConvertTargetToName();

    // "*", then "<type name> <window> <component>", then one WriteParameter line per filled
    // parameter, then two line ends. A stream already in a failed state gets nothing (the error
    // log gets "Streaming error!"). Parameters that the target masks (a password's text) are
    // written as "***".
    void Dump(std::ostream& out, const BaseComponent* target = nullptr) const;
    // "<name> <value in its text form>" and a line end; an empty value writes nothing.
    static void WriteParameter(std::ostream& out, const NamedPropertyValue& parameter);

private:
    std::array<NamedPropertyValue, MESSAGE_PARAM_SIZE> m_parameters;
    int m_type = -1;
    std::string m_windowName;
    std::string m_componentName;
    BaseComponent* m_targetComponent = nullptr;
    int m_count = 0;
};

}  // namespace GUI
