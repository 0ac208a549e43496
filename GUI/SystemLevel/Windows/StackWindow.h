#pragma once
// The open logic windows, in the order in which they get input and are drawn. Entries are sorted
// by layer, smaller first; the first entry gets input first and is drawn last (in front).
// Layer 0 holds overlays (the hint) that are drawn in front and never get input or the top;
// ordinary windows open on layer 2, the message box on layer 1 with WF_MODAL. Within a layer a
// modal window pushed later comes first, a non-modal one after the modal ones. One entry is the
// top window: normally the one pushed last on a non-zero layer.
//
// The application owns the one stack; it owns neither the windows nor its listeners.
//
//   stack.Push(&mainMenu, 2, 0);
//   stack.Push(&question, 1, GUI::StackWindow::WF_MODAL);   // nothing behind it gets input
//   stack.ProcessEvent(event);                               // 2 when a window took it
#include <string>
#include <vector>

#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Windows/IWindowAction.h"

namespace GUI {

class BaseComponent;
class LogicWindow;

class StackWindow : public IWindowAction {
public:
    static constexpr int WF_MODAL = 0x1;
    static constexpr int WF_UPDATE_BEHIND_MODAL = 0x2;

    struct WindowInfo {
        LogicWindow* root = nullptr;
        int layer = 4;
        int flags = 0;
        bool operator==(const WindowInfo&) const = default;
    };
    // What stands for no entry.
    static const WindowInfo EMPTY_ENTRY;

    StackWindow();

    // Adds the window, or moves it when it is on the stack already; nothing for null or the top
    // window. Also gives it the screen size and listens to its visual window.
    void Push(LogicWindow* window, int layer, int flags);
    // Nothing for null or a window that is not on the stack.
    void Remove(LogicWindow* window);
    // For a window that is being destroyed: its entries go (also from the saved copy) without any
    // hook; when it was the top window, the entry after it becomes the top.
    void DropWindow(LogicWindow* window);
    // Removes the top window until there is none; the entries left (before the top windows) are
    // dropped without their close hooks.
    void CloseAll();
    // Copies the entries unless a copy is held already (false).
    bool SaveStack();
    // With a copy held: closes all and pushes the copy again, last entry first; the copy stays.
    bool RestoreSavedStack();
    bool HasSavedStack() const { return !m_snapshot.empty(); }
    // Forgets the copy (tests).
    void DropSavedStack() { m_snapshot.clear(); }

    // From the first entry: layer 0 is skipped; a window taking the event (2) or a modal window
    // ends the walk with 2; 0 after the last.
    int ProcessEvent(const InputEvent& event);
    // From the first entry; behind a modal window only those with WF_UPDATE_BEHIND_MODAL.
    void UpdateWindows(float seconds);
    // From the last entry to the first, whatever the modality.
    void DrawWindows(float seconds);

    // The window whose name equals the text exactly, or null.
    LogicWindow* FindOpenWindow(const std::string& name) const;
    const WindowInfo& FindEntry(const LogicWindow* window) const;
    const WindowInfo& FindEntryByName(const std::string& name) const;
    bool HasTopWindow() const { return m_top.root != nullptr; }
    bool IsTopWindow(const LogicWindow* window) const { return window && m_top.root == window; }
    bool IsEmpty() const { return m_entries.empty(); }
    LogicWindow* GetTopWindow() const { return m_top.root; }
    const WindowInfo& GetTop() const { return m_top; }
    const std::vector<WindowInfo>& GetEntries() const { return m_entries; }
    // The component under the pointer in the first window of a non-zero layer that has one.
    VisualComponent* GetHoveredComponent() const;

    // Stores the size and gives it to every window; ResizeWindows gives it again.
    void SetScreenSize(int width, int height);
    void ResizeWindows();
    int GetScreenWidth() const { return m_screenWidth; }
    int GetScreenHeight() const { return m_screenHeight; }

    // The visual windows of the stacked windows drop every pointer to the component.
    void ForgetComponent(BaseComponent* component);
    // The entries' names between two frame lines, to the interface log.
    void Dump() const;

private:
    void SetTop(const WindowInfo& entry, bool activate);
    int IndexOf(const LogicWindow* window) const;

    std::vector<WindowInfo> m_entries;
    std::vector<WindowInfo> m_snapshot;
    WindowInfo m_top = EMPTY_ENTRY;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
};

}  // namespace GUI
