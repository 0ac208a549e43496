#pragma once
// A named piece of window behaviour that component events run. Actions are registered once with
// the actions manager, which owns them, and are referred to by name from component events.
#include <string>

#include "GUI/SystemLevel/Actions/ActionParameters.h"

namespace GUI {

class BaseComponent;
struct InputEvent;

class Action {
public:
    explicit Action(bool enabled) : m_enabled(enabled) {}
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    const std::string& GetName() const { return m_name; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    ActionParameters& GetParameters() { return m_parameters; }
    const ActionParameters& GetParameters() const { return m_parameters; }
    // A value the caller hands to the next run (the dynamic controls' "userdata").
    void SetParameter(const std::string& name, const PropertyValue& value) { m_parameters.Set(name, value); }

    // True makes the firing event drop the action after running it once.
    virtual bool IsOneShot() const { return false; }
    // `root` is the firing component's topmost ancestor, `parent` its parent, `event` the input
    // that caused the firing or null.
    virtual void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                               const InputEvent* event) = 0;
    // Whether the manager's global switch may give this action that enabled state.
    virtual bool CanChangeEnabled(bool /*enabled*/) const { return true; }

protected:
    std::string m_name;

private:
    bool m_enabled;
    ActionParameters m_parameters;
};

}  // namespace GUI
