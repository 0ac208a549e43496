#pragma once
// The library's hint window "HINT": shows the hint of the component under the pointer beside it.
// It listens to the window stack's pointer hooks; a component with "show_hint" shows its "hint",
// or its "inactive_hint" while it is inactive. A window whose root has a "hint_text" property
// shows hints itself: the text is handed to that property and "HINT" stays closed. Without a skin
// window "HINT" a plain panel takes its place. The hint opens on layer 0, drawn in front and
// never given input.
//
// Its root component carries "hint_text" (the text), "visible" and the rectangle; its label
// "hint_text" gives the font the size is measured with (HintLayout).
#include "GUI/SystemLevel/Windows/HintLayout.h"
#include "GUI/SystemLevel/Windows/IWindowAction.h"
#include "GUI/SystemLevel/Windows/WindowParent.h"

namespace GUI {

class HintWindow : public WindowParent<HintWindow>, public IWindowAction {
public:
    static constexpr const char* kWindowName = "HINT";
    static constexpr const char* kClassName = "GUI::HintWindow";

    // Binds to the skin's "HINT" or makes a plain panel for it, and listens to the window stack
    // while it lives.
    HintWindow();
    ~HintWindow() override;

    void OnMouseEnter(VisualComponent* component) override;
    void OnMouseExit(VisualComponent* component) override;

    // The interface-visibility switch: a disabled hint window shows nothing.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    HintLayout& GetLayout() { return m_layout; }

private:
    bool m_enabled = true;
    HintLayout m_layout;
};

}  // namespace GUI
