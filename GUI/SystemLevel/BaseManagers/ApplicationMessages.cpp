// The application's stack of interface messages: building a message in place, delivering it to
// its target component and the spies, and the diagnostics around it.
#include <span>
#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

// Builds messages in the slots of a fixed-size stack and delivers them. A sender calls
// BeginMessage, adds parameters and calls EndMessage, which finds the target, delivers the message
// and frees the slot. m_messageCount is the number of slots in use, and m_buildingMessage tells
// whether the top one is still being filled. A slot stays in use during delivery, so a handler can
// send messages of its own in the slots above. While a message is being filled, no other may
// begin.
void Application::BeginMessage(const std::string& windowName, const std::string& componentName, int type) {
    BeginMessage(nullptr, type);
    m_messages[static_cast<size_t>(m_messageCount - 1)].SetTargetNames(windowName, componentName);
}

// A null component is allowed: EndMessage then looks the target up by the window and component
// names.
void Application::BeginMessage(BaseComponent* component, int type) {
    Assert(!IsBuildMessage());
    m_buildingMessage = true;
    // Checked before the count grows: with all MESSAGE_STACK_SIZE slots in use, one more is a
    // fatal error and not a write past the end.
    if (m_messageCount + 1 > MESSAGE_STACK_SIZE)
        StdLib::FatalError("StackArray<%d>: overflow %d", MESSAGE_STACK_SIZE, m_messageCount + 1);
    ++m_messageCount;
    InterfaceMessage& message = m_messages[static_cast<size_t>(m_messageCount - 1)];
    // Slots are reused, and EndMessage only lowers the count, so parameters of an earlier message
    // may still be here.
    message.ResetParameters();
    message.SetType(type);
    message.SetTargetComponent(component);
}

void Application::AddParameterToMessage(const std::string& name, const PropertyValue& value) {
    AssertEx(IsBuildMessage(), "Trying to close not opened message!");
    const std::span<const InterfaceMessage> messages(m_messages.data(), static_cast<size_t>(m_messageCount));
    Assert(!messages.empty());
    if (!IsBuildMessage() || messages.empty()) return;
    m_messages[static_cast<size_t>(m_messageCount - 1)].AddParameter(name, value);
}

// Tells the caller whether a message was open to take the parameter; without one it logs the
// parameter's name and returns false.
bool Application::AddParameter(const std::string& name, const PropertyValue& value) {
    if (IsBuildMessage()) {
        AddParameterToMessage(name, value);
        return true;
    }
    StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Message not yet built! parameter=" << ' ' << name << std::endl;
    AssertEx(false, "Message not built yet.\r\nSee log for details");
    return false;
}

int Application::EndMessage() {
    AssertEx(IsBuildMessage(), "Trying to close not opened message!");
    const std::span<const InterfaceMessage> messages(m_messages.data(), static_cast<size_t>(m_messageCount));
    Assert(!messages.empty());
    // Without a message under construction the top slot (if any) is one being delivered right
    // now; ending it again would deliver it twice.
    if (!IsBuildMessage() || messages.empty()) return m_messageCount;

    // Cleared before delivery, because BeginMessage asserts that nothing is being built and the
    // handler may want to send.
    m_buildingMessage = false;
    const int index = m_messageCount - 1;
    const InterfaceMessage& message = m_messages[static_cast<size_t>(index)];
    // Runs before the target is looked up, so a watched change is logged even if nobody receives
    // the message.
    PropertyChangeSpyCheck(message, m_propertySpyComponent, m_propertySpyProperty);

    BaseComponent* target = message.GetTargetComponent();
    // Names are used only when there is no component pointer. If they lead nowhere, the message is
    // dropped without a report, and the spies do not hear of it.
    if (!target) target = FindMessageTarget(message.GetTargetWindowName(), message.GetTargetComponentName());
    if (target) {
        // A parameter of the wrong type is the sender's fault: reported, and the frame goes on.
        try {
            target->ResieveMessage(message);
        } catch (const bad_get&) {
            StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Message " << MessageTypeName(message.GetType())
                                  << " has a parameter of the wrong type: window '" << message.GetTargetWindowName()
                                  << "', component '" << target->GetName() << "'" << std::endl;
        }
        // Spies are told after the target has handled the message, and also when the handler
        // stopped on a wrong parameter type.
        NotifyMessageSpies(target, message);
    }

    const bool isBuildMessage = m_buildingMessage;
    AssertEx(isBuildMessage == false, "GUI: BeginMessage/EndMessage mismatch!");
    // A message a handler left open above this one is dropped with it.
    m_buildingMessage = false;
    // Set back to the saved index rather than decreased by one. With two slots in use the index is
    // 1; a nested message takes the count to 3 and back to 2, and this line makes it 1 whatever
    // the handler left above.
    m_messageCount = index;
    return m_messageCount;
}

// Gives the message being built or, during delivery, the one being delivered. The slot is reused
// later, so the pointer should not be kept.
const InterfaceMessage* Application::GetTopMessage() const {
    return m_messageCount > 0 ? &m_messages[static_cast<size_t>(m_messageCount - 1)] : nullptr;
}

void Application::ResetMessageStack() {
    for (int i = 0; i < m_messageCount; ++i) m_messages[static_cast<size_t>(i)].Clear();
    m_messageCount = 0;
    m_buildingMessage = false;
}

// Called before windows are loaded or cleared. A message still being built then holds its target
// by name, and EndMessage can find the component again in the new tree instead of using a pointer
// to an old one. Messages already being delivered are not converted.
void Application::SafeConvertCurrentMessage() {
    if (!IsBuildMessage()) return;
    const std::span<const InterfaceMessage> messages(m_messages.data(), static_cast<size_t>(m_messageCount));
    Assert(!messages.empty());
    if (messages.empty()) return;
    m_messages[static_cast<size_t>(m_messageCount - 1)].ConvertTargetToName();
}

// Tries the lookup by hash first and the search by name only if that fails. An unknown window or
// an empty component name gives null.
BaseComponent* Application::FindMessageTarget(const std::string& windowName, const std::string& componentName) {
    BaseComponent* root = m_loadedWindows.FindRoot(windowName);
    if (!root || componentName.empty()) return nullptr;
    if (BaseComponent* found = root->FindChildByHash(componentName)) return found;
    return root->FindChildByName(componentName, true);
}

void Application::SetPropertyChangeSpy(bool enabled, const std::string& componentName,
                                       const std::string& propertyName) {
    m_propertySpyEnabled = enabled;
    m_propertySpyComponent = componentName;
    m_propertySpyProperty = propertyName;
}

// Compares only the component's name, so components of the same name in different windows all
// match. One line is logged for a message at most, as the search stops at the first matching
// parameter.
void Application::PropertyChangeSpyCheck(const InterfaceMessage& message, const std::string& componentName,
                                         const std::string& propertyName) {
    if (!m_propertySpyEnabled || message.GetType() != MT_PROPERTIES_CHANGE ||
        message.GetTargetComponentName() != componentName)
        return;
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        if (message.GetParameterByIndex(static_cast<unsigned>(i)).name == propertyName) {
            StdLib::LogStream() << LOG_PREFIX("GUI") << "component name = " << componentName
                                << " property name = " << propertyName << std::endl;
            return;
        }
    }
}

void Application::DumpMessage(const InterfaceMessage& message) {
    const std::string header = std::string("/+++++++++++++++ message ") + MessageTypeName(message.GetType()) +
                               " for window " + message.GetTargetWindowName() + " +++++++++++++++/";
    // The two slashes make up for the 2 taken off, so the footer is as long as the header: 80
    // characters give 78 plus signs and 2 slashes.
    const std::string footer = "/" + std::string(header.size() - 2, '+') + "/";
    std::ostream& log = StdLib::LogStream();
    log << header << '\n';
    const BaseComponent* target = message.GetTargetComponent();
    // A message addressed by name has no pointer yet, so the component is looked up here for the
    // dump.
    if (!target) target = FindComponent(message.GetTargetWindowName(), message.GetTargetComponentName());
    message.Dump(log, target);
    log << footer << '\n' << '\n';
    log.flush();
}

}  // namespace GUI
