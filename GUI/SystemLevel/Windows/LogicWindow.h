#pragma once
// The program side of a window: binds a name to the visual window of that name in the loaded
// skin (looked up once, at construction) and gives the owning code one object to open and close
// it, hear when it becomes or stops being the top window, handle the input its visual window did
// not take, and change its child components through property-change batches. Every window of the
// game derives from it and registers with GUI::LogicWindowManager.
//
// Names that other descriptions give to the hooks; the left-hand names do not exist here, so an
// `override` of them does not compile; override the right-hand one:
//   OnShow           -> OnOpen          newly pushed, after its visual window set the first focus
//   OnHide           -> OnClose         left the stack
//   OnActivate       -> OnBecomeTop     became the stack's top window
//   OnDeactivate     -> OnLoseTop       stopped being the top window
//   HandleInput      -> OnInput         input its visual window did not take; 2 when taken
//   OnScreenResize   -> OnResize
//   OnUpdateBegin    -> OnBeforeUpdate  OnUpdateEnd -> OnAfterUpdate
//   OnDrawBegin      -> OnBeforeDraw    OnDrawEnd   -> OnAfterDraw
// Not virtual, with a thin alias: IsValid -> IsVisualWindow.
#include <string>

#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"

namespace GUI {

class BaseComponent;
class LoadedWindowTable;
class VisualComponent;
class VisualWindow;

class LogicWindow {
public:
    // A null name is the empty name.
    explicit LogicWindow(const char* name);
    // Leaves the application's window stack (without hooks) if it is still there.
    virtual ~LogicWindow();
    LogicWindow(const LogicWindow&) = delete;
    LogicWindow& operator=(const LogicWindow&) = delete;

    // ---- hooks
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnBecomeTop() {}
    virtual void OnLoseTop() {}
    virtual int OnInput(const InputEvent& /*event*/) { return 0; }
    virtual void OnResize(int /*width*/, int /*height*/) {}
    virtual void OnBeforeUpdate(float /*seconds*/) {}
    virtual void OnAfterUpdate(float /*seconds*/) {}
    virtual void OnBeforeDraw(float /*seconds*/) {}
    virtual void OnAfterDraw(float /*seconds*/) {}

    // ---- opening and closing, through the application's window stack
    // False when the application could not open it.
    bool Open(int layer, int flags);
    bool Close();
    bool IsOpened() const;
    bool IsTopWindow() const;
    StackWindow::WindowInfo GetStackEntry() const;

    // ---- the visual window
    bool IsVisualWindow() const { return m_visualWindow != nullptr; }
    bool IsValid() const { return IsVisualWindow(); }
    VisualWindow* GetVisualWindow() const { return m_visualWindow; }
    BaseComponent* GetRootComponent() const;
    VisualComponent* GetHoveredComponent() const;
    // The root component's name when there is a visual window, else the constructed name.
    std::string GetName() const;
    // 2 when the visual window took the event (or refused it), else what OnInput answers.
    int ProcessEvent(const InputEvent& event);

    // ---- child components, by name (null is the empty name)
    void BeginChangeProperties();
    void EndChangeProperties();
    // One batch each with one change of "visible", "active" or "text".
    void SetChildVisible(const char* child, bool visible);
    void SetChildActive(const char* child, bool active);
    void SetChildText(const char* child, const std::string& text);
    // MT_BUTTON_SET_CHECKED with the bool parameter "checked".
    void SetChildChecked(const char* child, bool checked);
    // The checked state of a button child; false for a missing child or one that is no button.
    bool IsChildChecked(const char* child) const;
    // The child's text; empty for a missing child.
    std::string GetChildText(const char* child) const;

    // ---- notification steps, called by the window stack: the visual window's part, then the hook
    void Activate();
    void NotifyClosed();
    void NotifyTop();
    void Deactivate();
    void SetSize(int width, int height);

    // Every logic window that exists looks its visual window up again in the table: the loaded
    // windows changed (a skin was loaded or unloaded), and no window may keep one that is gone.
    static void RebindVisualWindows(const LoadedWindowTable& table);

protected:
    // Looks the visual window of the name up again (a window that made its own after the
    // constructor looked).
    void BindVisualWindow();

private:
    VisualWindow* m_visualWindow;
    std::string m_name;
};

}  // namespace GUI
