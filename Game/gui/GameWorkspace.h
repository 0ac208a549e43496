#pragma once
// The game workspace: a dialog as large as the screen over the scene view. It receives the
// engine's mouse, keyboard, wheel and game-pad input, offers each event to the interface first
// and passes it on to the scene view only when the interface did not take it and no window other
// than "GAME_WINDOW" is on top. Clicks over the scene become 7200063 (left), 7200064 (right) and
// 7200065 (left double click) for the selection control. It runs the interface's tick on the
// frame event 7000063; event 18 (the main window activated or not) unblocks or blocks all
// interface input.
#include <cstdint>

#include "GUI/SystemLevel/Input/InputEvent.h"
#include "engine/ui/Dialog.h"

namespace Game {

class GameWorkspace : public xUi::eDialog {
public:
    static constexpr int EV_FRAME_TICK = 7000063;
    static constexpr int EV_MAIN_WINDOW_ACTIVE = 18;
    static constexpr int EV_GAMEPAD = 12049;
    static constexpr int EV_LEFT_CLICK = 7200063;
    static constexpr int EV_RIGHT_CLICK = 7200064;
    static constexpr int EV_LEFT_DOUBLE_CLICK = 7200065;
    static constexpr const char* kGameWindow = "GAME_WINDOW";

    GameWorkspace();
    // As Deactivate, then no longer the current workspace.
    ~GameWorkspace() override;

    // The workspace made last and not yet gone, or null.
    static GameWorkspace* Current();

    void HandleEvent(const eEvent& event) override;
    // Enabled, and the windows remembered when it was deactivated opened again.
    void Create() override;
    void Destroy() override;
    bool OnMouse(const xUi::xInput::eEvent& event) override;
    bool OnKeyDown(const xUi::xInput::eEvent& event) override;
    bool OnKeyUp(const xUi::xInput::eEvent& event) override;
    bool OnScroll(int delta) override;

    virtual bool IsInterfaceReady() const;
    // A top window other than "GAME_WINDOW".
    virtual bool IsCoveredByWindow() const;
    // Nothing while inactive; otherwise the interface has the input when it took the event or a
    // window covers the scene, and the selection control hears whether the pointer is its.
    virtual void SetInterfaceHasInput(bool handled);

    // The game's selection control current, the dialog enabled with the mouse and keyboard focus.
    void Activate();
    // The windows closed (and remembered), the dialog disabled, the focus given up.
    void Deactivate();
    // The desktop's size, when there is a desktop.
    void ResizeToDesktop();

    bool IsInactive() const { return m_inactive; }
    bool InterfaceHasInput() const { return m_interfaceHasInput; }

    // Engine flags as the interface library reads them: bits 0 to 2 kept, bits 3 and 4 swapped,
    // the rest dropped.
    static uint32_t ConvertFlags(uint32_t engineFlags);

private:
    void HandleButtons(int code, uint32_t flags);
    bool OnKey(const xUi::xInput::eEvent& event, bool down);

    bool m_inactive = false;
    bool m_interfaceHasInput = false;
    bool m_doubleClick = false;
};

}  // namespace Game
