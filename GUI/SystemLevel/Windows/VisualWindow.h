#pragma once
// The window-level part of a loaded window: its root component (not owned), the tab order, the
// keyboard focus, and the turning of raw input into component input: enter and exit, press,
// release and click, double click, dragging, wheel, and keys with auto-repeat. The logic window
// that owns it offers it every input event before its own handler and calls its hooks when it is
// shown, hidden, resized, and when a component is about to go. Its IWindowAction listeners (the
// window stack, the hint window) hear about pointer and click events of its components.
//
//   GUI::VisualWindow window(root);      // the tab order: every "wants_focus" component
//   window.OnShow();                      // the first visible, active one gets the focus
//   window.ProcessEvent(press);           // 0 not taken, 1 refused, 2 taken
#include <cstdint>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Input/InputEvent.h"
#include "GUI/SystemLevel/Windows/IWindowAction.h"

namespace GUI {

class BaseComponent;
class VisualComponent;

class VisualWindow : public IWindowAction {
public:
    static constexpr int TAB = 15;

    explicit VisualWindow(BaseComponent* root);

    BaseComponent* GetRoot() const { return m_root; }
    // The root as a visual component; null when it is not one (then no input reaches it).
    VisualComponent* GetVisualRoot() const { return m_visualRoot; }
    // The root component's name.
    std::string GetName() const;

    // ---- focus
    const std::vector<VisualComponent*>& GetTabOrder() const { return m_tabOrder; }
    int GetFocusIndex() const { return m_focusIndex; }
    VisualComponent* GetFocusedComponent() const;
    // Nothing when the index is the current one. Otherwise forgets the held key, takes an index
    // outside the tab order as -1, and gives the component losing the focus MT_LOST_FOCUS and the
    // one gaining it MT_SET_FOCUS.
    void SetFocusIndex(int index);
    // Its place in the tab order, or -1.
    void SetFocusedComponent(VisualComponent* component);
    void SetFocusedComponentByName(const std::string& name);
    // The next visible, active component of the tab order, wrapping; nothing moves when none
    // qualifies.
    void FocusNext();
    void FocusPrevious();
    bool IsFocusedComponent(const std::string& name) const;

    // ---- input and the frame
    // 0 not taken, 1 refused (an ignored kind), 2 taken.
    int ProcessEvent(const InputEvent& event);
    // The root's update, then the repeat of a held key: first after the repeat delay, then every
    // repeat interval of elapsed time, at most once per update.
    void Update(float seconds);
    uint32_t GetIgnoredKinds() const { return m_ignoredKinds; }
    void SetIgnoredKinds(uint32_t kinds) { m_ignoredKinds = kinds; }
    float GetRepeatDelay() const { return m_repeatDelay; }
    float GetRepeatInterval() const { return m_repeatInterval; }

    VisualComponent* GetHoveredComponent() const { return m_hovered; }
    VisualComponent* GetPressedComponent() const { return m_pressed; }
    VisualComponent* GetDraggedComponent() const { return m_dragged; }
    VisualComponent* GetDragCandidate() const { return m_dragCandidate; }

    // ---- hooks of the owning logic window
    // Every component gets its window-activated notification (parents first), then FocusNext.
    void OnShow();
    // Every component gets its window-closed notification, then the focus goes.
    void OnHide();
    // Forgets the pressed and dragged components and the drag candidate; the hovered one stays.
    void ResetPointerState();
    // Ends a drag, exits the hovered component, tells the pressed one it was released, and
    // forgets all four.
    void ReleasePointer();
    // Lays the whole tree out again; the size itself is the components' to read.
    void OnResize(int width, int height);
    // Before a component is deleted: a drag of it ends, it is exited, released and loses the
    // focus, and it leaves the tab order; all of this also for its descendants.
    void ForgetComponent(BaseComponent* component);
    // The same without telling anyone: for a component already being destroyed.
    void DropComponent(BaseComponent* component);

private:
    bool Qualifies(const VisualComponent* component) const;
    // Focuses the component at the index when it is visible and active.
    bool TryFocus(int index);
    // Moves the focus as a held Tab does, keeping the held key so that it repeats.
    void TabFocusNext();
    // Takes the component and its descendants out of the tab order, keeping the focus index on
    // the focused component or -1.
    void PruneTabOrder(BaseComponent* component);

    BaseComponent* m_root;
    VisualComponent* m_visualRoot;
    std::vector<VisualComponent*> m_tabOrder;
    int m_focusIndex = -1;
    VisualComponent* m_hovered = nullptr;
    VisualComponent* m_pressed = nullptr;
    VisualComponent* m_dragged = nullptr;
    VisualComponent* m_dragCandidate = nullptr;
    InputEvent m_lastKey;
    float m_repeatTime = 0.0f;
    float m_repeatInterval = 0.03f;
    float m_repeatDelay = 0.5f;
    uint32_t m_ignoredKinds = 0;
};

}  // namespace GUI
