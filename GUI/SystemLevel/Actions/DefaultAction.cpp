/*
 * Reports the action name held in the parameter "action_name" to the error stream and then
 * asserts; a run without that parameter does nothing.
 */
#include "GUI/SystemLevel/Actions/DefaultAction.h"

#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

DefaultAction::DefaultAction() : Action(true) { m_name = "DefaultAction"; }

void DefaultAction::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, const InputEvent*) {
    const PropertyValue* name = GetParameters().Find("action_name");
    if (!name) return;
    StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Action not found for " << name->GetString() << std::endl;
    AssertEx(false, "Action not found.\r\nSee log for details");
}

}  // namespace GUI
