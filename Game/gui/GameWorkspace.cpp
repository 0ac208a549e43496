/*
 * Routes engine input between the interface library and the scene view. Each handler fills a
 * library event, and the mouse, wheel and game-pad axis handlers store the library's answer
 * through SetInterfaceHasInput; m_interfaceHasInput then decides whether the scene view and the
 * click events get their share. Keys read that stored answer without renewing it. Activate and
 * Deactivate switch the routing on and off with the focus, and the frame tick drives UpdateGUI and
 * takes the keyboard focus back.
 */
#include "Game/gui/GameWorkspace.h"

#include <cmath>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/RegisterGUIWindow.h"
#include "Game/Utility/FrameTickEventData.h"
#include "engine/app/Window.h"
#include "engine/core/Event.h"
#include "engine/ui/Desktop.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/SceneView.h"

namespace Game {
namespace {

// The engine carries the modifiers held in the high bits of an event's flags, where the interface
// library's events keep them apart.
constexpr uint32_t kModifierBits = 0x0F000000u;

GameWorkspace*& CurrentWorkspace() {
    static GameWorkspace* workspace = nullptr;
    return workspace;
}

// One reused event per kind, with any kind other than the first three sharing the game-pad one.
// Fields a caller does not set keep their values from the previous event of that kind, and the
// reference must not be held past the next one.
GUI::InputEvent& EventOfKind(uint32_t kind) {
    static GUI::InputEvent keyboard;
    static GUI::InputEvent mouse;
    static GUI::InputEvent wheel;
    static GUI::InputEvent gamepad;
    GUI::InputEvent& event = kind == GUI::InputEvent::KEYBOARD ? keyboard
                             : kind == GUI::InputEvent::MOUSE  ? mouse
                             : kind == GUI::InputEvent::WHEEL  ? wheel
                                                               : gamepad;
    event.kind = kind;
    return event;
}

// Stick and trigger positions (-1..1) in thousandths.
int Thousandths(float value) { return static_cast<int>(std::lround(value * 1000.0f)); }

bool IsLeftButton(int code) { return code == 256 || code == 4105 || code == 4109; }
bool IsRightButton(int code) { return code == 512 || code == 4106 || code == 4110; }

}  // namespace

GameWorkspace::GameWorkspace() {
    CurrentWorkspace() = this;
    SetHandler(EV_FRAME_TICK, true);
    SetHandler(EV_MAIN_WINDOW_ACTIVE, true);
    SetHandler(EV_GAMEPAD, true);
}

GameWorkspace::~GameWorkspace() {
    Deactivate();
    // Only the current workspace clears the pointer: if a second one was made after this one,
    // destroying this one leaves the second current.
    if (CurrentWorkspace() == this) CurrentWorkspace() = nullptr;
}

GameWorkspace* GameWorkspace::Current() { return CurrentWorkspace(); }

// For example 0x0A, bits 1 and 3, becomes 0x12, bits 1 and 4. The modifier bits are lost here, so
// callers copy them separately from the engine flags.
uint32_t GameWorkspace::ConvertFlags(uint32_t engineFlags) {
    uint32_t flags = engineFlags & 0x7u;
    if (engineFlags & 0x8u) flags |= 0x10u;
    if (engineFlags & 0x10u) flags |= 0x8u;
    return flags;
}

void GameWorkspace::Create() {
    eDialog::Create();
    Enable(true);
    Ui::RestoreSavedWindows(true);
}

void GameWorkspace::Destroy() { eDialog::Destroy(); }

void GameWorkspace::Activate() {
    m_inactive = false;
    xSceneControl::Current(GameEntitySelectionControl::NAME);
    Enable(true);
    xUi::SetMouseFocus(this);
    xUi::SetKeyboardFocus(this);
}

void GameWorkspace::Deactivate() {
    // Set before the windows close, so that SetInterfaceHasInput ignores any call made from here
    // on and the last answer stands.
    m_inactive = true;
    if (IsGUIInitialized()) Ui::CloseAllWindows(true);
    Enable(false);
    // Focus is given up only if this dialog still holds it; another dialog that has taken it
    // meanwhile keeps it.
    if (xUi::MouseFocus() == this) xUi::SetMouseFocus(nullptr);
    if (xUi::KeyboardFocus() == this) xUi::SetKeyboardFocus(nullptr);
}

void GameWorkspace::ResizeToDesktop() {
    if (xUi::eDialog* desktop = xUi::GetDesktop()) SetPlace(0, 0, desktop->Width(), desktop->Height());
}

void GameWorkspace::HandleEvent(const eEvent& event) {
    switch (event.Id()) {
        case EV_MAIN_WINDOW_ACTIVE: {
            // An event without data changes nothing. The mask for unblocking has all 32 bits set
            // and so covers the eight used for blocking.
            const auto* active = event.DataAs<xApp::eActiveEventData>();
            if (active && active->active)
                GUI::Application::Instance().UnblockInput(0xFFFFFFFFu);
            else if (active)
                GUI::Application::Instance().BlockInput(0xFFu);
            break;
        }
        case EV_GAMEPAD: {
            const auto* pad = event.DataAs<xUi::eGamepadEventData>();
            if (!pad) break;
            GUI::InputEvent& input = EventOfKind(GUI::InputEvent::GAMEPAD_AXIS);
            input.code = static_cast<uint32_t>(pad->code);
            input.flags = 8;
            input.modifiers = 0;
            input.x = input.y = 0;
            // Codes outside these two pairs reach the interface with x and y at 0. A stick at
            // (0.5, -1) arrives as (500, -1000).
            if (pad->code == 4103 || pad->code == 4104) {
                const Vec2 stick = xUi::GamepadRightStickPosition(pad->value);
                input.x = Thousandths(stick.x);
                input.y = Thousandths(stick.y);
            } else if (pad->code == 4121 || pad->code == 4122) {
                const Vec2 triggers = xUi::GamepadTriggerValues(pad->value);
                input.x = Thousandths(triggers.x);
                input.y = Thousandths(triggers.y);
            }
            SetInterfaceHasInput(GUI::Application::Instance().ProcessInputEvent(input) != 0);
            break;
        }
        case EV_FRAME_TICK: {
            const auto* seconds = event.DataAs<FrameTickEventData>();
            // Runs even while the workspace is inactive, and with zero seconds when the event
            // carries no data. Only the focus handling below is skipped then.
            UpdateGUI(seconds ? seconds->seconds : 0.0f);
            if (m_inactive) break;
            xSceneControl::eSceneView* view = xSceneControl::View();
            // A capture held by the scene view is released, and the keyboard focus then returns
            // here, because keys must pass through OnKey before the view sees them. A capture held
            // by anything else is respected and the focus stays where it is.
            if (view && xUi::GetCapture() == view) xUi::ResetCapture();
            if (!xUi::GetCapture()) xUi::SetKeyboardFocus(this);
            break;
        }
        default: break;
    }
}

bool GameWorkspace::OnMouse(const xUi::xInput::eEvent& event) {
    if (event.flags & xUi::xInput::F_RESIZE) ResizeToDesktop();
    GUI::InputEvent& input = EventOfKind(GUI::InputEvent::MOUSE);
    input.code = static_cast<uint32_t>(event.code);
    input.flags = ConvertFlags(event.flags);
    input.modifiers = event.flags & kModifierBits;
    const Vec2 position = xUi::MousePosition();
    input.x = static_cast<int>(position.x);
    input.y = static_cast<int>(position.y);
    // Must precede the button handling and the forwarding to the view, since both depend on the
    // answer to this very event.
    SetInterfaceHasInput(GUI::Application::Instance().ProcessInputEvent(input) != 0);
    if (event.flags & 0x7u) HandleButtons(event.code, event.flags);
    if (!m_interfaceHasInput)
        if (xSceneControl::eSceneView* view = xSceneControl::View()) view->OnMouse(event);
    return true;
}

bool GameWorkspace::OnKeyDown(const xUi::xInput::eEvent& event) { return OnKey(event, true); }
bool GameWorkspace::OnKeyUp(const xUi::xInput::eEvent& event) { return OnKey(event, false); }

// Game-pad buttons first act as clicks and drive the camera. The key then goes to the cut-scene
// manager, if there is one, and its answer 2 withholds the key from the interface library only.
// Whether the dialog or the scene view gets it next depends on the answer stored by the last
// mouse, wheel or axis event.
bool GameWorkspace::OnKey(const xUi::xInput::eEvent& event, bool down) {
    if (event.Gamepad() && (event.flags & 0x7u)) {
        HandleButtons(event.code, event.flags);
        HandleCameraGamepad(GetCurrentCameraControl(), event.code, event.flags);
    }
    GUI::InputEvent& input = EventOfKind(GUI::InputEvent::KEYBOARD);
    input.code = static_cast<uint32_t>(event.code);
    input.flags = ConvertFlags(event.flags);
    input.modifiers = event.flags & kModifierBits;
    input.x = event.x;
    input.y = event.y;
    CSSManager* css = GetCutSceneManager();
    if (!css || css->HandleKey(event.code, input.flags, input.modifiers) != 2)
        GUI::Application::Instance().ProcessInputEvent(input);
    if (m_interfaceHasInput) return down ? eDialog::OnKeyDown(event) : eDialog::OnKeyUp(event);
    xSceneControl::eSceneView* view = xSceneControl::View();
    if (!view) return false;
    return down ? view->OnKeyDown(event) : view->OnKeyUp(event);
}

bool GameWorkspace::OnScroll(int delta) {
    // The flag still holds the answer to an earlier event here; the library is given this wheel
    // step only afterwards.
    if (!m_interfaceHasInput)
        if (xSceneControl::eSceneView* view = xSceneControl::View()) view->OnScroll(delta);
    GUI::InputEvent& input = EventOfKind(GUI::InputEvent::WHEEL);
    // The library takes the opposite sign: a delta of 1 is sent as -1.
    input.x = -delta;
    SetInterfaceHasInput(GUI::Application::Instance().ProcessInputEvent(input) != 0);
    return eDialog::OnScroll(delta);
}

// A single click is sent on release. When the double flag comes with the second press, the
// sequence is: first release sends a left click, second press sends the double click and sets
// m_doubleClick, second release sends nothing and clears it.
void GameWorkspace::HandleButtons(int code, uint32_t flags) {
    const bool released = (flags & xUi::xInput::F_RELEASED) != 0;
    if (m_interfaceHasInput) {
        if (released) {
            m_doubleClick = false;
            // No click event follows a release taken by the interface, so a selection whose phase
            // is not 0 is ended here instead of staying open.
            GameEntitySelectionControl* selection = GameEntitySelectionControl::Current();
            if (selection && selection->SelectionPhase() != 0) selection->EndSelection();
        }
        return;
    }
    if (IsLeftButton(code)) {
        if (released) {
            if (!m_doubleClick) eEvent(EV_LEFT_CLICK).Send();
            m_doubleClick = false;
        }
        if (flags & xUi::xInput::F_DOUBLE) {
            eEvent(EV_LEFT_DOUBLE_CLICK).Send();
            m_doubleClick = true;
        }
    } else if (IsRightButton(code)) {
        if (released) eEvent(EV_RIGHT_CLICK).Send();
    }
}

bool GameWorkspace::IsInterfaceReady() const { return IsGUIInitialized(); }

bool GameWorkspace::IsCoveredByWindow() const {
    GUI::Application& app = GUI::Application::Instance();
    return app.GetTopWindow() != nullptr && app.GetTopWindowName() != kGameWindow;
}

void GameWorkspace::SetInterfaceHasInput(bool handled) {
    if (m_inactive) return;
    // With handled false but another window on top, the scene still gets no input. The selection
    // control below goes by handled alone.
    m_interfaceHasInput = handled || IsCoveredByWindow();
    if (GameEntitySelectionControl* selection = GameEntitySelectionControl::Current()) {
        if (handled)
            selection->RefreshIfDirty();
        else
            selection->SetPointerOverScene();
    }
}

}  // namespace Game
