/*
 * Closes a window found by name: CloseWindow gets the name and the window from FindOpenWindowOf,
 * closes what was found and logs the name. OpenWindow does nothing but assert.
 */
#include "GUI/SystemLevel/Actions/SystemActions.h"

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Log/GUIConsole.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

LogicWindow* FindOpenWindowOf(const Action& action, BaseComponent* root, std::string& name) {
    // The name goes back to the caller even when no window matches, so it can still be logged.
    name = root ? root->GetName() : action.GetParameters().GetString("window_name");
    return Application::Instance().FindOpenWindow(name);
}

OpenWindow::OpenWindow() : Action(true) { m_name = "OpenWindow"; }

void OpenWindow::ActionExecute(BaseComponent*, BaseComponent*, BaseComponent*, const InputEvent*) {
    // A negated string literal is false, so the assertion fails whenever it is evaluated.
    Assert(!"Action Execure OpenWindow");
}

CloseWindow::CloseWindow() : Action(true) { m_name = "CloseWindow"; }

void CloseWindow::ActionExecute(BaseComponent* root, BaseComponent*, BaseComponent*, const InputEvent*) {
    std::string name;
    if (LogicWindow* window = FindOpenWindowOf(*this, root, name)) window->Close();
    GUI_WRITE_LOG("CloseWindow:  " + name);
}

}  // namespace GUI
