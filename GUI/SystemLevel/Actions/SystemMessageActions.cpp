/*
 * Serves the message box buttons with one shared body: each button's class passes a member pointer
 * that picks its remembered name, and ActionExecute closes the box and then runs the action of
 * that name.
 */
#include "GUI/SystemLevel/Actions/SystemMessageActions.h"

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Actions/SystemActions.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

SystemMessageAction::SystemMessageAction(const char* name, RememberedName remembered)
    : Action(true), m_remembered(remembered) {
    m_name = name;
}

void SystemMessageAction::ActionExecute(BaseComponent* root, BaseComponent* parent, BaseComponent* component,
                                        const InputEvent* event) {
    if (!component) return;
    std::string name;
    if (LogicWindow* window = FindOpenWindowOf(*this, root, name)) {
        ResetSystemMessage();
        // Closed before the remembered action runs, so a box which that action shows is not closed
        // by this call.
        window->Close();
    }
    // A copy: the action it runs may show the box again.
    const std::string remembered = GetSystemMessageActions().*m_remembered;
    if (remembered.empty()) return;
    Action* action = ActionsManager::Instance().FindAction(remembered);
    if (action && action->IsEnabled()) action->ActionExecute(root, parent, component, event);
}

}  // namespace GUI
