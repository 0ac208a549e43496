#pragma once
// The registry of actions by unique name. It owns the actions; a name that is asked for but not
// registered is remembered and answered with the action registered as "DefaultAction".
#include <map>
#include <memory>
#include <set>
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class ActionsManager {
public:
    // The process's manager, created on first use.
    static ActionsManager& Instance();

    ActionsManager();
    ~ActionsManager();
    ActionsManager(const ActionsManager&) = delete;
    ActionsManager& operator=(const ActionsManager&) = delete;

    // Takes the action. False for null; a name registered twice is an assertion, after which the
    // new action takes the name's place.
    bool RegisterAction(Action* action);
    // The registered action, else (recording the name as missing) the "DefaultAction".
    Action* FindAction(const std::string& name);
    Action* FindActionWithFallback(const std::string& name, const std::string& fallback);
    // The registered action or null; records nothing.
    Action* FindRegisteredAction(const std::string& name) const;
    void SetAllEnabled(bool enabled);

    const std::set<std::string>& GetMissingNames() const { return m_missing; }

private:
    std::map<std::string, std::unique_ptr<Action>> m_actions;
    std::set<std::string> m_missing;
};

}  // namespace GUI
