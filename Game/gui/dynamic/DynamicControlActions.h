#pragma once
// The three actions the dynamic controls bind to their click events, registered by
// RegisterDynamicControlActions at interface start-up.
#include "GUI/SystemLevel/Actions/Action.h"

namespace GUI::Dynamic {

// Walks the click tag "group;transition;hide;atElement" of the control: hides (or deactivates)
// the control's group and shows and activates the transition's group, at the control's centre
// or at the group's own position. A tag of fewer than four parts does nothing; a tag whose group
// is no longer loaded is skipped.
class _GuiDynamicControlTransition : public Action {
public:
    _GuiDynamicControlTransition();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

// The control's item moves on to the next appearance of its chain when the advance is requested.
class _GuiDynamicControlAprTransition : public Action {
public:
    _GuiDynamicControlAprTransition();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

// Makes the control inactive (a state action for controls that never apply).
class _GuiDynamicControlAlwaysInactive : public Action {
public:
    _GuiDynamicControlAlwaysInactive();
    void ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                       const InputEvent* event) override;
};

void RegisterDynamicControlActions();

}  // namespace GUI::Dynamic
