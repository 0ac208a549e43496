#include "GUI/StdControls/ListScrollActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"

namespace GUI {

ActionScrollToPrevItem::ActionScrollToPrevItem() : Action(true) { m_name = "ActionScrollToPrevItem"; }

void ActionScrollToPrevItem::Create(ActionsManager& manager) { manager.RegisterAction(new ActionScrollToPrevItem()); }

ActionScrollToNextItem::ActionScrollToNextItem() : Action(true) { m_name = "ActionScrollToNextItem"; }

void ActionScrollToNextItem::Create(ActionsManager& manager) { manager.RegisterAction(new ActionScrollToNextItem()); }

}  // namespace GUI
