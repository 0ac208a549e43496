#pragma once
// "ActionScrollToPrevItem" and "ActionScrollToNextItem": the actions that scroll a list control
// by one item, registered when the actions manager is made. Bound to a list's scroll buttons,
// they scroll the list that is the button's parent.
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class ActionsManager;

class ActionScrollToPrevItem : public Action {
public:
    ActionScrollToPrevItem();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
    // Makes one and registers it.
    static void Create(ActionsManager& manager);
};

class ActionScrollToNextItem : public Action {
public:
    ActionScrollToNextItem();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
    static void Create(ActionsManager& manager);
};

}  // namespace GUI
