// Event slots, firing events into actions, and message delivery with the four base handlers.
#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {
namespace {

// Keeps a slot of actions for each message type, runs them when an event fires, and hands incoming
// messages to member-function handlers. The firing methods differ in what they give the actions;
// outside edit mode they first notify the application's message spies and then meet in
// RunEventActions. Messages take a separate path: ResieveMessage looks up m_messageHandlers by
// type, and the base handlers turn the message's parameters into property writes, event actions,
// new children or deletions.
bool IsEventType(int type) { return type >= 0 && type < MESSAGE_TYPE_COUNT; }

}  // namespace

// False only for a type out of range. Unlike SetEventAction, it does not size an empty table
// itself.
bool BaseComponent::DeclareEvent(int type) {
    if (!IsEventType(type)) return false;
    m_events[type].Declare(type);
    return true;
}

void BaseComponent::SetEventAction(int type, const std::string& actionName, bool replace) {
    if (m_events.Empty()) m_events.Resize(MESSAGE_TYPE_COUNT);
    if (!IsEventType(type)) return;
    m_events[type].AddAction(actionName, replace);
}

// Null for an empty table as well as for a type out of range. The result points into this
// component's own table, so the caller must not delete it.
ComponentEvent* BaseComponent::GetEventActions(int type) {
    if (m_events.Empty() || !IsEventType(type)) return nullptr;
    return &m_events[type];
}

void BaseComponent::RemoveOneShotActions(int type) {
    if (ComponentEvent* event = GetEventActions(type)) event->RemoveOneShotActions();
}

void BaseComponent::FillEventActions(int type, EventActionList& out) {
    ComponentEvent* event = GetEventActions(type);
    Assert(event);
    if (event) event->FillActions(out);
}

// The copy has a slot for every message type even when this component's table is still empty, and
// that table stays empty.
BaseComponent::EventTable BaseComponent::GetEventsCopy() const {
    EventTable copy = m_events;
    if (copy.Empty()) copy.Resize(MESSAGE_TYPE_COUNT);
    return copy;
}

bool BaseComponent::FireEvent(int type) { return FireEventWithInput(type, nullptr); }

bool BaseComponent::FireEventWithInput(int type, const InputEvent* event) {
    Application& application = Application::Instance();
    if (application.IsEditMode()) return false;
    // Made only for the spies, with this component as its target; the actions never see it.
    InterfaceMessage occasion(type, std::string(), std::string());
    occasion.SetTargetComponent(this);
    application.NotifyMessageSpies(this, occasion);
    return RunEventActions(type, nullptr, event);
}

bool BaseComponent::FireEventWithParameters(int type, const InterfaceMessage& message) {
    Application& application = Application::Instance();
    if (application.IsEditMode()) return false;
    application.NotifyMessageSpies(this, message);
    ActionParameters parameters;
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        parameters.Add(parameter.name, parameter.value);
    }
    return RunEventActions(type, &parameters, nullptr);
}

// True means that the slot held actions, not that one of them ran: a slot with a single disabled
// action gives true as well.
bool BaseComponent::RunEventActions(int type, const ActionParameters* parameters, const InputEvent* event) {
    if (m_events.Empty() || !IsEventType(type) || m_events[type].count == 0) return false;
    // The loop works on a separate list because one-shot actions are removed from the slot while
    // it runs.
    EventActionList actions;
    m_events[type].FillActions(actions);
    // Root and parent are read once, so all the actions get the same ones even if an earlier
    // action moves the component.
    BaseComponent* root = GetRoot();
    BaseComponent* parent = m_parent;
    for (Action* action : actions) {
        // Without parameters the action keeps those it already has.
        if (parameters) action->GetParameters() = *parameters;
        if (action->IsEnabled()) action->ActionExecute(root, parent, this, event);
        // A one-shot action leaves the slot even if it was disabled and did not execute. The
        // component is used again here, so it must outlive the actions it runs.
        if (action->IsOneShot()) m_events[type].RemoveAction(action->GetName());
    }
    return true;
}

// A type beyond the current size of the handler table is dropped silently, so the table must be
// sized before handlers are set.
void BaseComponent::SetMessageHandler(int type, MessageHandler handler) {
    if (IsEventType(type) && type < static_cast<int>(m_messageHandlers.size()))
        m_messageHandlers[static_cast<size_t>(type)] = handler;
}

bool BaseComponent::ResieveMessage(const InterfaceMessage& message) {
    const int type = message.GetType();
    const int count = static_cast<int>(m_messageHandlers.size());
    if (type >= 0 && type < count && count <= MESSAGE_TYPE_COUNT) {
        // A null entry falls through to the fatal error, like a type out of range. A handler of a
        // derived class is stored cast to the base type, so it must be set only on an object of
        // that class.
        if (MessageHandler handler = m_messageHandlers[static_cast<size_t>(type)]) return (this->*handler)(message);
    }
    StdLib::FatalError(
        "BaseComponent::ResieveMessage() - Класс не подписан на сообщение! Component Class Name = %s тип сообщения: %s",
        GetClassName().c_str(), MessageTypeName(type));
}

bool BaseComponent::OnPropertiesChange(const InterfaceMessage& message) {
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        // The result is ignored: a locked, missing or equal property does not make the message
        // fail.
        SetPropertyValue(parameter.name, parameter.value, false);
    }
    return true;
}

bool BaseComponent::OnEventHandlersChange(const InterfaceMessage& message) {
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        const int type = MessageTypeFromName(parameter.name);
        // Parameters whose name is no message type are skipped, and the rest still apply.
        if (type < 0) continue;
        SetEventAction(type, parameter.value.GetString(), true);
    }
    return true;
}

// Each parameter gives a class or template as its name and the new child's name as its value. A
// failure does not stop the loop: if the second of three cannot be made, the other two are added
// and the result is false.
bool BaseComponent::OnAddComponent(const InterfaceMessage& message) {
    bool all = true;
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        BaseComponent* child = CreateChild(parameter.name, parameter.value.GetString(), false, false);
        if (child) child->ApplyDefaultProperties();
        else all = false;
    }
    return all;
}

bool BaseComponent::OnRemoveComponent(const InterfaceMessage& message) {
    bool all = true;
    for (int i = 0; i < message.GetParameterCount(); ++i) {
        const NamedPropertyValue& parameter = message.GetParameterByIndex(static_cast<unsigned>(i));
        // Only the parameter's value counts, as the component's name. The search goes to any
        // depth, so a deeper descendant can be deleted too.
        if (!DeleteChild(parameter.value.GetString())) all = false;
    }
    return all;
}

}  // namespace GUI
