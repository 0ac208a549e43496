#pragma once
// "ActionScrollToPrevItem" and "ActionScrollToNextItem": the actions that scroll a list control
// by one item, registered when the actions manager is made.
//
// This part holds the actions under their names; the scrolling joins them with the list control.
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI {

class ActionsManager;

class ActionScrollToPrevItem : public Action {
public:
    ActionScrollToPrevItem();
    void ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, const InputEvent*) override {}
    // Makes one and registers it.
    static void Create(ActionsManager& manager);
};

class ActionScrollToNextItem : public Action {
public:
    ActionScrollToNextItem();
    void ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, const InputEvent*) override {}
    static void Create(ActionsManager& manager);
};

}  // namespace GUI
