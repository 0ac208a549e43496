#include "GUI/SystemLevel/Actions/SystemMessageActions.h"

#include "GUI/SystemLevel/Actions/SystemActions.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"

namespace GUI {

SystemMessageAction::SystemMessageAction(const char* name) : Action(true) { m_name = name; }

void SystemMessageAction::ActionExecute(BaseComponent* root, BaseComponent*, BaseComponent* component,
                                        const InputEvent*) {
    if (!component) return;
    std::string name;
    if (LogicWindow* window = FindOpenWindowOf(*this, root, name)) window->Close();
}

}  // namespace GUI
