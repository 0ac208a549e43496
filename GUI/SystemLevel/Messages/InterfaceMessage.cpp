/*
 * Holds a message's type, address and parameters in fixed slots that are reused, not freed.
 * m_count is the boundary: slots at or above it may still hold names and values from earlier use,
 * so every reader stops at it. The address is a component pointer or a pair of names, and
 * ConvertTargetToName turns the first form into the second. Dump writes the result as text and
 * consults the target about masked values.
 */
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

InterfaceMessage::InterfaceMessage(int type, const std::string& windowName, const std::string& componentName)
    : m_type(type), m_windowName(windowName), m_componentName(componentName) {}

void InterfaceMessage::SetTargetNames(const std::string& windowName, const std::string& componentName) {
    m_windowName = windowName;
    m_componentName = componentName;
}

void InterfaceMessage::AddParameter(const std::string& name, const PropertyValue& value) {
    const int last_parameter_index = m_count;
    // The check passes for counts 0 to 68, so the 69th parameter goes into slot 68 and slot 69 is
    // never filled.
    AssertEx(last_parameter_index < MESSAGE_PARAM_SIZE - 1, "Too much parameters in message. Increase parameter count");
    // The last slot stays empty; what comes after the report is dropped.
    if (last_parameter_index >= MESSAGE_PARAM_SIZE - 1) return;
    // Names are not compared with earlier ones: a repeated name takes its own slot, and
    // GetParameterValueByName keeps answering with the first.
    NamedPropertyValue& slot = m_parameters[static_cast<size_t>(m_count)];
    slot.name = name;
    slot.value = value;
    ++m_count;
}

const NamedPropertyValue& InterfaceMessage::GetParameterByIndex(unsigned index) const {
    // The bound is the count, not the array size, which keeps stale slots out of reach. A caller's
    // -1 arrives as a huge unsigned number and fails here too.
    if (index >= static_cast<unsigned>(m_count))
        StdLib::FatalError("InterfaceMessage::GetParameterByIndex : выход за пределы количества параметров!");
    return m_parameters[index];
}

const PropertyValue& InterfaceMessage::GetParameterValueByIndex(unsigned index) const {
    if (index >= static_cast<unsigned>(m_count))
        StdLib::FatalError("InterfaceMessage::GetParameterValueByIndex : выход за пределы количества параметров!");
    return m_parameters[index].value;
}

const PropertyValue& InterfaceMessage::GetParameterValueByName(const std::string& name) const {
    for (int i = 0; i < m_count; ++i)
        if (m_parameters[static_cast<size_t>(i)].name == name) return m_parameters[static_cast<size_t>(i)].value;
    return EmptyPropertyValue();
}

void InterfaceMessage::Clear() {
    // Only the count is reset; the slots keep their old contents until AddParameter overwrites
    // them.
    m_count = 0;
    m_targetComponent = nullptr;
    m_windowName.clear();
    m_componentName.clear();
    m_type = -1;
}

void InterfaceMessage::ConvertTargetToName() {
    if (!m_targetComponent) return;
    // The name must be read before the pointer is dropped. The window name is left as it was, so
    // it has to be set already for the address to be complete.
    m_componentName = m_targetComponent->GetName();
    m_targetComponent = nullptr;
}

void InterfaceMessage::Dump(std::ostream& out, const BaseComponent* target) const {
    if (out.fail()) {
        StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Streaming error!" << std::endl;
        return;
    }
    out << '*' << '\n';
    out << MessageTypeName(m_type) << ' ' << m_windowName << ' '
        << (m_targetComponent ? m_targetComponent->GetName() : m_componentName) << '\n';
    // Masks are looked up on the caller's target first, then on the recorded one; a message
    // addressed only by names needs the target passed in for its masks to apply.
    if (!target) target = m_targetComponent;
    for (int i = 0; i < m_count; ++i) {
        const NamedPropertyValue& parameter = m_parameters[static_cast<size_t>(i)];
        // Empty values are sent to WriteParameter, which skips them; without this test a masked
        // parameter with no value would still print a line.
        if (target && parameter.value.GetType() != VT_EMPTY && target->IsPropertyMasked(GetPropertyId(parameter.name)))
            out << parameter.name << " ***" << '\n';
        else
            WriteParameter(out, parameter);
    }
    out << '\n' << '\n';
}

void InterfaceMessage::WriteParameter(std::ostream& out, const NamedPropertyValue& parameter) {
    if (parameter.value.GetType() == VT_EMPTY) return;
    out << parameter.name << ' ';
    WritePropertyValue(out, parameter.value) << '\n';
}

}  // namespace GUI
