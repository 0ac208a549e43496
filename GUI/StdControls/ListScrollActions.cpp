/*
 * Scrolls a ControlsList one item back or forward when an action is executed for one of its child
 * components. Both actions take only the third component argument and go through ListOf, while
 * Create passes a new action to the manager under the name its constructor sets.
 */
#include "GUI/StdControls/ListScrollActions.h"

#include "GUI/StdControls/ControlsList.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"

namespace GUI {
namespace {

// Null when there is no component or its parent is not a ControlsList; the actions then do
// nothing.
ControlsList* ListOf(BaseComponent* component) {
    return component ? dynamic_cast<ControlsList*>(component->GetParent()) : nullptr;
}

}  // namespace

ActionScrollToPrevItem::ActionScrollToPrevItem() : Action(true) { m_name = "ActionScrollToPrevItem"; }

void ActionScrollToPrevItem::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent* component,
                                           const InputEvent*) {
    if (ControlsList* list = ListOf(component)) list->ScrollToPrev(true);
}

void ActionScrollToPrevItem::Create(ActionsManager& manager) { manager.RegisterAction(new ActionScrollToPrevItem()); }

ActionScrollToNextItem::ActionScrollToNextItem() : Action(true) { m_name = "ActionScrollToNextItem"; }

void ActionScrollToNextItem::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent* component,
                                           const InputEvent*) {
    if (ControlsList* list = ListOf(component)) list->ScrollToNext(true);
}

void ActionScrollToNextItem::Create(ActionsManager& manager) { manager.RegisterAction(new ActionScrollToNextItem()); }

}  // namespace GUI
