#pragma once
// What a component event runs for an action name that nobody registered.
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class DefaultAction : public Action {
public:
    DefaultAction();
    // A string parameter "action_name" is reported as an action that was not found.
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

}  // namespace GUI
