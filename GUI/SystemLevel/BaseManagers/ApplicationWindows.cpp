// The application's windows: opening and closing logic windows on the window stack, finding
// loaded and open windows, and forgetting components that are about to be deleted.
#include <stdexcept>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/Assert.h"

namespace GUI {

void Application::ForgetComponent(BaseComponent* component) {
    if (!component) return;
    m_stack.ForgetComponent(component);
    // A window that is not open still has the component in its tab order.
    if (VisualWindow* window = component->FindOwnerLayer()) window->ForgetComponent(component);
}

bool Application::OpenWindow(LogicWindow* window, int layer, int flags) {
    if (!window) return false;
    m_stack.Push(window, layer, flags);
    if (BaseComponent* root = window->GetRootComponent()) LocalizeComponent(root);
    return true;
}

bool Application::CloseWindow(LogicWindow* window) {
    if (!window) return false;
    m_stack.Remove(window);
    SafeConvertCurrentMessage();
    return true;
}

bool Application::IsWindowInStack(const LogicWindow* window) const {
    return window && m_stack.FindEntry(window).root == window;
}

std::string Application::GetTopWindowName() const {
    const LogicWindow* top = m_stack.GetTopWindow();
    return top ? top->GetName() : std::string();
}

bool Application::IsPointOverTopWindow(const Point& point) const {
    const LogicWindow* top = m_stack.GetTopWindow();
    VisualWindow* visual = top ? top->GetVisualWindow() : nullptr;
    VisualComponent* root = visual ? visual->GetVisualRoot() : nullptr;
    return root && root->HitTest(point);
}

VisualWindow* Application::FindWindow(const char* name) const {
    return m_loadedWindows.FindWindow(name ? name : "");
}

void Application::LocalizeComponent(BaseComponent* component) {
    if (!component) return;
    LocalizerInterface* localizer = System::GetLocalizer();
    if (!localizer) StdLib::FatalError("Unitialized Localizer interface!");
    try {
        component->LocalizeStrings(*localizer);
    } catch (const std::runtime_error& error) {
        const std::string text = "GUI localization error: window: " + component->GetRoot()->GetName() +
                                 ", control: " + component->GetName() + "; \n" + error.what();
        StdLib::FatalError("%s", text.c_str());
    }
}

}  // namespace GUI
