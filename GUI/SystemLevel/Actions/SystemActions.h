#pragma once
// The library's window actions.
#include <string>

#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class LogicWindow;

// "OpenWindow": windows are opened by their code, never by this action; running it is an
// assertion and nothing else.
class OpenWindow : public Action {
public:
    OpenWindow();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

// "CloseWindow": closes the open window named like the firing component's root (without a root,
// the string parameter "window_name"), and logs the name in every case.
class CloseWindow : public Action {
public:
    CloseWindow();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

// The open window named like the root, or the action's "window_name" without a root; null when
// no window of that name is open.
LogicWindow* FindOpenWindowOf(const Action& action, BaseComponent* root, std::string& name);

}  // namespace GUI
