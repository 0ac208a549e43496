#pragma once
// The actions of the message box's buttons, "_SysMsg_OK", "_SysMsg_Yes" and "_SysMsg_No" (the
// classes drop the leading underscore, which C++ reserves): each closes the box when it is open.
//
// This part holds the closing; running the action remembered for the button joins it with the
// message box's show functions.
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class SystemMessageAction : public Action {
public:
    // Nothing without a component; otherwise the open window named like the root (or the
    // "window_name" parameter) is closed.
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;

protected:
    explicit SystemMessageAction(const char* name);
};

class SysMsg_OK : public SystemMessageAction {
public:
    SysMsg_OK() : SystemMessageAction("_SysMsg_OK") {}
};

class SysMsg_Yes : public SystemMessageAction {
public:
    SysMsg_Yes() : SystemMessageAction("_SysMsg_Yes") {}
};

class SysMsg_No : public SystemMessageAction {
public:
    SysMsg_No() : SystemMessageAction("_SysMsg_No") {}
};

}  // namespace GUI
