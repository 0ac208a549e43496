/*
 * Lets events on dynamic controls switch control groups, advance an appearance or make a control
 * inactive. Each action works on the component passed to ActionExecute; the group switch reads its
 * orders from that component's "tag" property, while the other two read no tag here. Groups are
 * looked up in ControlGroupManager, and RegisterDynamicControlActions hands one object of each
 * action to ActionsManager.
 */
#include "Game/gui/dynamic/DynamicControlActions.h"

#include <strings.h>

#include "GUI/GUIUtils/Tokenizer.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/gui/dynamic/ControlGroupManager.h"

namespace GUI::Dynamic {
namespace {

// Accepts "1", and "true" or "yes" in any case; everything else, such as "2" or an empty part,
// counts as false.
bool ReadTagBool(const std::string& text) {
    return text == "1" || strcasecmp(text.c_str(), "true") == 0 || strcasecmp(text.c_str(), "yes") == 0;
}

}  // namespace

_GuiDynamicControlTransition::_GuiDynamicControlTransition() : Action(true) { m_name = "_GuiDynamicControlTransition"; }

void _GuiDynamicControlTransition::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent* component,
                                                 const InputEvent*) {
    if (!component) return;
    Utility::Tokenizer tokenizer(";", false, nullptr);
    tokenizer.Parse(component->GetPropertyValue<std::string>("tag"));
    if (tokenizer.tokens.size() < 4) return;
    ControlGroupManager& manager = ControlGroupManager::Instance();
    ControlGroup* source = manager.FindGroup(tokenizer.tokens[0]);
    // Only game code changing the tag can lose the source; without it there is no window to
    // show the next group in.
    if (!source) return;
    const bool hide = ReadTagBool(tokenizer.tokens[2]);
    const bool atElement = ReadTagBool(tokenizer.tokens[3]);
    // The source goes away before the target is looked up, so a transition id that names no group
    // still closes the source.
    if (hide)
        source->Hide();
    else
        source->Deactivate();
    // The source group's own position is the starting value; it also stays in use when the control
    // is not a VisualComponent.
    int x = source->GetX(), y = source->GetY();
    if (atElement)
        if (const auto* visual = dynamic_cast<const VisualComponent*>(component)) {
            const Rect rect = visual->GetAbsolutePosition();
            // The centre: a rectangle at x 100 with width 40 gives 120.
            x = rect.x + rect.width / 2;
            y = rect.y + rect.height / 2;
        }
    ControlGroup* target = manager.FindGroup(tokenizer.tokens[1]);
    if (!target) return;
    // The target takes over the source's window and parent, which is why the source is needed up
    // to here.
    target->Show(source->GetWindowName(), source->GetParentName(), x, y, true);
    target->Activate(true);
}

_GuiDynamicControlAprTransition::_GuiDynamicControlAprTransition() : Action(true) {
    m_name = "_GuiDynamicControlAprTransition";
}

void _GuiDynamicControlAprTransition::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent* component,
                                                    const InputEvent*) {
    ControlGroupManager::Instance().AdvanceAppearance(component);
}

_GuiDynamicControlAlwaysInactive::_GuiDynamicControlAlwaysInactive() : Action(true) {
    m_name = "_GuiDynamicControlAlwaysInactive";
}

void _GuiDynamicControlAlwaysInactive::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent* component,
                                                     const InputEvent*) {
    if (component) component->SetPropertyValue("active", PropertyValue(false), false);
}

void RegisterDynamicControlActions() {
    ActionsManager& actions = ActionsManager::Instance();
    actions.RegisterAction(new _GuiDynamicControlTransition);
    actions.RegisterAction(new _GuiDynamicControlAprTransition);
    actions.RegisterAction(new _GuiDynamicControlAlwaysInactive);
}

}  // namespace GUI::Dynamic
