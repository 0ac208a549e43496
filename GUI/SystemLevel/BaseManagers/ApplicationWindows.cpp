// The application's windows: opening and closing logic windows on the window stack, finding
// loaded and open windows, and forgetting components that are about to be deleted.
#include <strings.h>

#include <memory>
#include <stdexcept>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "GUI/SystemLevel/Templates/TemplatesManager.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "StdLibrary/Std/Assert.h"
#include "StdLibrary/Std/LogPrefix.h"
#include "StdLibrary/Std/LogStream.h"

namespace GUI {

// Must run while the component still hangs in its tree, because the selection test climbs from the
// selected component through its parents. With A holding B and B holding C, and C selected,
// forgetting A or B clears the selection, while forgetting a child of C leaves it.
void Application::ForgetComponent(BaseComponent* component) {
    if (!component) return;
    // A deleted component (or one inside a deleted subtree) is no longer selected.
    for (const BaseComponent* c = m_selectedComponent; c; c = c->GetParent())
        if (c == component) {
            m_selectedComponent = nullptr;
            break;
        }
    m_stack.ForgetComponent(component);
    // A window that is not open still has the component in its tab order.
    if (VisualWindow* window = component->FindOwnerLayer()) window->ForgetComponent(component);
}

// False means nothing was pushed: the window was null or, in edit mode, its name could not be
// loaded. Outside edit mode loading is not attempted here.
bool Application::OpenWindow(LogicWindow* window, int layer, int flags) {
    if (!window) return false;
    if (m_editMode && !LoadWindow(window->GetName())) return false;
    m_stack.Push(window, layer, flags);
    // Localizing is repeated at each opening, not only at the first. A window without a root
    // component is still opened and answers true.
    if (BaseComponent* root = window->GetRootComponent()) LocalizeComponent(root);
    return true;
}

// True says only that a window was given; whether it was on the stack is not reported.
bool Application::CloseWindow(LogicWindow* window) {
    if (!window) return false;
    m_stack.Remove(window);
    SafeConvertCurrentMessage();
    return true;
}

bool Application::IsWindowInStack(const LogicWindow* window) const {
    // The null test has to come first, since the window is dereferenced for the search. An entry
    // whose root is another window counts as not found.
    return window && m_stack.FindEntry(window).root == window;
}

std::string Application::GetTopWindowName() const {
    const LogicWindow* top = m_stack.GetTopWindow();
    return top ? top->GetName() : std::string();
}

// False as soon as one link is missing: no top window, no visual window or no visual root. Windows
// lower in the stack are not tested.
bool Application::IsPointOverTopWindow(const Point& point) const {
    const LogicWindow* top = m_stack.GetTopWindow();
    VisualWindow* visual = top ? top->GetVisualWindow() : nullptr;
    VisualComponent* root = visual ? visual->GetVisualRoot() : nullptr;
    return root && root->HitTest(point);
}

// In edit mode a window is loaded when it is first asked for: finding it may load it.
VisualWindow* Application::FindWindow(const char* name) const {
    // A null name becomes the empty one, which IndexOf never finds; a std::string must not be
    // built from a null pointer.
    const std::string text = name ? name : "";
    // The cast is needed because loading changes the application while this lookup is const. The
    // result of the load is not checked: after a failure the lookup below simply gives null.
    if (m_editMode && m_loadedWindows.IndexOf(text) < 0 && m_dataSettings.HasCurrentSkin())
        const_cast<Application*>(this)->LoadWindow(text);
    return m_loadedWindows.FindWindow(text);
}

void Application::LocalizeComponent(BaseComponent* component) {
    // Tested before the localizer, so a null component is harmless even when no localizer is
    // installed, which is otherwise fatal.
    if (!component) return;
    LocalizerInterface* localizer = System::GetLocalizer();
    if (!localizer) StdLib::FatalError("Unitialized Localizer interface!");
    component->LocalizeStrings(*localizer);
}

}  // namespace GUI

namespace GUI {
namespace {

// Walks the tree depth first, parents before their children, and compares class names without
// regard to case. The starting component itself is never tested. If a root holds buttons a and c,
// and a holds button b, the names come out as a, b, c; repeated names are kept.
void CollectOfClass(BaseComponent* component, const std::string& className, std::vector<std::string>& names) {
    for (BaseComponent* child : component->GetChildren()) {
        if (strcasecmp(child->GetClassName().c_str(), className.c_str()) == 0) names.push_back(child->GetName());
        CollectOfClass(child, className, names);
    }
}

}  // namespace

PropertyValue Application::GetComponentPropertyValue(const std::string& windowName, const std::string& componentName,
                                                     const std::string& propertyName) {
    const BaseComponent* component = FindComponent(windowName, componentName);
    return component ? component->GetProperty(GetPropertyId(propertyName)) : EmptyPropertyValue();
}

// Reads the property from the window's root. It asks the loaded table directly, so it does not
// load a window in edit mode as FindWindow can. A standard exception becomes the empty value here,
// while the overload that takes a component name lets it through.
PropertyValue Application::GetComponentPropertyValue(const std::string& windowName, const std::string& propertyName) {
    try {
        const BaseComponent* root = m_loadedWindows.FindRoot(windowName);
        return root ? root->GetProperty(GetPropertyId(propertyName)) : EmptyPropertyValue();
    } catch (const std::exception&) {
        return EmptyPropertyValue();
    }
}

BaseComponent* Application::FindComponentAt(const std::string& windowName, const Point& point) {
    BaseComponent* root = m_loadedWindows.FindRoot(windowName);
    VisualComponent* visual = root ? root->AsVisual() : nullptr;
    if (!visual) return nullptr;
    // Starts as null so that a search that hits nothing answers null, the same as for a window
    // that is not loaded or whose root is not visual.
    VisualComponent* result = nullptr;
    bool found = false;
    visual->FindComponentAt(point, result, found);
    return result;
}

void Application::FindComponentsOfClass(const std::string& windowName, const std::string& className,
                                        std::vector<std::string>& names) {
    // A starting capacity, not a limit. Names already in the list stay, and new ones are appended.
    names.reserve(64);
    // The window's name is passed as the component name too, so the search starts at the component
    // named like its window.
    BaseComponent* start = FindComponent(windowName, windowName);
    if (!start) return;
    CollectOfClass(start, className, names);
}

// The set sorts the names and merges equal ones, so its size can be smaller than the number of
// descendants. An unknown component gives an empty set.
std::set<std::string> Application::GetChildNames(const std::string& windowName, const std::string& componentName) {
    std::set<std::string> names;
    if (const BaseComponent* component = FindComponent(windowName, componentName))
        for (const auto& entry : component->ListDescendants(0)) names.insert(entry.second);
    return names;
}

void Application::ApplyTemplatesToTopWindow() {
    const LogicWindow* top = m_stack.GetTopWindow();
    VisualWindow* visual = top ? top->GetVisualWindow() : nullptr;
    BaseComponent* root = visual ? visual->GetRoot() : nullptr;
    if (!root) return;
    TemplatesManager& templates = TemplatesManager::Instance();
    for (const std::string& name : templates.TemplateNames()) {
        // Each instance lives for one pass of the loop and serves only as the source of the links,
        // so nothing may keep a pointer to it afterwards.
        std::unique_ptr<BaseComponent> instance(templates.IntanceTemplate(name));
        if (instance) root->PropagateTemplateLinks(*instance);
    }
}

void Application::ReportWindowNotFound(const std::string& windowName) {
    // The name goes to the log because the assertion text is fixed and only points there.
    StdLib::ErrorStream() << LOG_PREFIX("GUI") << "Window not found: " << windowName << std::endl;
    AssertEx(false, "Window not found.\r\nSee log for details");
}

void Application::DumpWindowProperties(const std::string& windowName) {
    const BaseComponent* root = m_loadedWindows.FindRoot(windowName);
    if (!root) {
        ReportWindowNotFound(windowName);
        return;
    }
    StdLib::LogStream() << LOG_PREFIX("GUI");
    root->DumpProperties(StdLib::LogStream());
}

bool Application::CheckForUniqueNames(const std::string& windowName) {
    if (m_loadedWindows.IndexOf(windowName) < 0) ReportWindowNotFound(windowName);
    return true;
}

}  // namespace GUI
