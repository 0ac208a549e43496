#pragma once
// The registry of actions by unique name. It owns the actions; a name that is asked for but not
// registered is remembered and answered with the action registered as "DefaultAction". Made, it
// registers the library's system actions: "OpenWindow", "CloseWindow", "ActionScrollToPrevItem",
// "ActionScrollToNextItem", "_SysMsg_OK", "_SysMsg_Yes", "_SysMsg_No".
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
    // new action takes the name's place (the one it displaces is kept until the manager goes:
    // event slots may still point at it).
    bool RegisterAction(Action* action);
    // The registered action, else (recording the name as missing) the "DefaultAction".
    Action* FindAction(const std::string& name);
    Action* FindActionWithFallback(const std::string& name, const std::string& fallback);
    // The registered action or null; records nothing.
    Action* FindRegisteredAction(const std::string& name) const;
    void SetAllEnabled(bool enabled);

    const std::set<std::string>& GetMissingNames() const { return m_missing; }
    // The names asked for but never registered, once each in sorted order, between two lines of
    // '#' as long as the heading, to the interface log; nothing when there are none.
    void DumpLog() const;

private:
    std::map<std::string, std::unique_ptr<Action>> m_actions;
    std::vector<std::unique_ptr<Action>> m_displaced;
    std::set<std::string> m_missing;
};

}  // namespace GUI
