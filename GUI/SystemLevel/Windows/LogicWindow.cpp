/*
 * Joins a named program-side window to its visual window and passes work between them and the
 * application. Opening, closing and stack questions go to the application's window stack, which
 * calls back through the notification steps; input goes to the visual window first and to the hook
 * second. Changes to children are addressed by window and child name. A list of all living windows
 * lets a change of the loaded skin renew every visual window pointer, which is why each method
 * checks that pointer before using it.
 */
#include "GUI/SystemLevel/Windows/LogicWindow.h"

#include <algorithm>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyIdTable.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/LoadedWindowTable.h"
#include "GUI/SystemLevel/Messages/MessageSending.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/StdControls/Button.h"

namespace GUI {
namespace {

// Constructing a string straight from a null pointer is undefined, so null is turned into the
// empty name here.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

std::vector<LogicWindow*>& LiveWindows() {
    // Made on first use, so it exists whenever the first window is constructed, even during static
    // initialization.
    static std::vector<LogicWindow*> windows;
    return windows;
}

}  // namespace

LogicWindow::LogicWindow(const char* name)
    : m_visualWindow(Application::Instance().FindWindow(name)), m_name(Text(name)) {
    LiveWindows().push_back(this);
}

// The registry releases windows at shut-down, before the loaded windows (and so the stack) are
// emptied: a window still open must not be closed after it is gone.
LogicWindow::~LogicWindow() {
    std::vector<LogicWindow*>& live = LiveWindows();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Dropped without hooks: the derived part is already destroyed here, so a virtual call would
    // only reach the base version.
    Application::Instance().GetWindowStack().DropWindow(this);
}

void LogicWindow::RebindVisualWindows(const LoadedWindowTable& table) {
    // Searches by the stored name, not GetName(), which would read the name from the old visual
    // window that may already be gone.
    for (LogicWindow* window : LiveWindows()) window->m_visualWindow = table.FindWindow(window->m_name);
}

void LogicWindow::BindVisualWindow() { m_visualWindow = Application::Instance().FindWindow(m_name.c_str()); }

bool LogicWindow::Open(int layer, int flags) { return Application::Instance().OpenWindow(this, layer, flags); }

bool LogicWindow::Close() { return Application::Instance().CloseWindow(this); }

bool LogicWindow::IsOpened() const { return Application::Instance().IsWindowInStack(this); }

bool LogicWindow::IsTopWindow() const { return Application::Instance().GetWindowStack().IsTopWindow(this); }

StackWindow::WindowInfo LogicWindow::GetStackEntry() const {
    return Application::Instance().GetWindowStack().FindEntry(this);
}

BaseComponent* LogicWindow::GetRootComponent() const { return m_visualWindow ? m_visualWindow->GetRoot() : nullptr; }

VisualComponent* LogicWindow::GetHoveredComponent() const {
    return m_visualWindow ? m_visualWindow->GetHoveredComponent() : nullptr;
}

std::string LogicWindow::GetName() const { return m_visualWindow ? m_visualWindow->GetName() : m_name; }

int LogicWindow::ProcessEvent(const InputEvent& event) {
    // Any non-zero answer counts as taken and is reported as 2, so a 1 also becomes 2 and OnInput
    // is not asked. Without a visual window every event goes to OnInput.
    if (m_visualWindow && m_visualWindow->ProcessEvent(event) != 0) return 2;
    return OnInput(event);
}

// ---- child components

void LogicWindow::BeginChangeProperties() { BeginChangePropertiesForWindow(GetName()); }

// The qualifier is needed: the bare name would find this method itself and recurse without end.
void LogicWindow::EndChangeProperties() { GUI::EndChangeProperties(); }

void LogicWindow::SetChildVisible(const char* child, bool visible) {
    BeginChangeProperties();
    ChangeProperty(Text(child), "visible", visible);
    EndChangeProperties();
}

void LogicWindow::SetChildActive(const char* child, bool active) {
    BeginChangeProperties();
    ChangeProperty(Text(child), "active", active);
    EndChangeProperties();
}

void LogicWindow::SetChildText(const char* child, const std::string& text) {
    BeginChangeProperties();
    ChangeProperty(Text(child), "text", text);
    EndChangeProperties();
}

void LogicWindow::SetChildChecked(const char* child, bool checked) { SetButtonChecked(GetName(), Text(child), checked); }

bool LogicWindow::IsChildChecked(const char* child) const {
    // The cast gives null both for a missing component and for one of another type, so one test
    // covers both cases.
    const auto* button = dynamic_cast<const Button*>(Application::Instance().FindComponent(GetName(), Text(child)));
    return button && button->IsChecked();
}

std::string LogicWindow::GetChildText(const char* child) const {
    const BaseComponent* component = Application::Instance().FindComponent(GetName(), Text(child));
    if (!component) return std::string();
    const PropertyValue& text = component->GetProperty(GetPropertyId("text"));
    // The type is checked before the string is read; a value of another type gives an empty text,
    // not a conversion.
    return text.GetType() == VT_STRING ? text.GetString() : std::string();
}

// ---- notification steps

void LogicWindow::Activate() {
    // In this and the following steps the visual window goes first, so the hook meets it in its
    // new state; the hook runs even without one.
    if (m_visualWindow) m_visualWindow->OnShow();
    OnOpen();
}

void LogicWindow::NotifyClosed() {
    if (m_visualWindow) m_visualWindow->OnHide();
    OnClose();
}

void LogicWindow::NotifyTop() {
    if (m_visualWindow) m_visualWindow->ResetPointerState();
    OnBecomeTop();
}

void LogicWindow::Deactivate() {
    if (m_visualWindow) m_visualWindow->ReleasePointer();
    OnLoseTop();
}

void LogicWindow::SetSize(int width, int height) {
    if (m_visualWindow) m_visualWindow->OnResize(width, height);
    OnResize(width, height);
}

}  // namespace GUI
