#pragma once
// The actions of the message box's buttons, "_SysMsg_OK", "_SysMsg_Yes" and "_SysMsg_No" (the
// classes drop the leading underscore, which C++ reserves): each closes the box when it is open
// (emptying it first), then runs the action that the last show remembered for its button.
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"

namespace GUI {

class SystemMessageAction : public Action {
public:
    // Nothing without a component; otherwise the open window named like the root (or the
    // "window_name" parameter) is emptied and closed, and the remembered action, when one is
    // named and enabled, runs with the same arguments.
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;

protected:
    // The remembered name that belongs to this button.
    using RememberedName = std::string SystemMessageActions::*;
    SystemMessageAction(const char* name, RememberedName remembered);

private:
    RememberedName m_remembered;
};

class SysMsg_OK : public SystemMessageAction {
public:
    SysMsg_OK() : SystemMessageAction("_SysMsg_OK", &SystemMessageActions::ok) {}
};

class SysMsg_Yes : public SystemMessageAction {
public:
    SysMsg_Yes() : SystemMessageAction("_SysMsg_Yes", &SystemMessageActions::yes) {}
};

class SysMsg_No : public SystemMessageAction {
public:
    SysMsg_No() : SystemMessageAction("_SysMsg_No", &SystemMessageActions::no) {}
};

}  // namespace GUI
