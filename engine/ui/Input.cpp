/*
 * Keeps one process-wide record of three dialogs (mouse, keyboard, capture) and uses it to choose
 * who is offered an event. ProcessInput asks a single dialog; if that one is absent, disabled or
 * declines, a wheel turn goes on to a camera control and other events to the current scene
 * control. The position, button and pad getters read the xHid devices afresh on each call, so they
 * can already show a state whose event is still queued. The record owns nothing.
 */
#include "engine/ui/Input.h"

#include "engine/render/Screen.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/Hid.h"
#include "engine/ui/SceneControl.h"

namespace xUi::xInput {

// The wheel gives -1 although eEvent::Mouse() counts it as a mouse event, so check for -1 before
// using the result as an index.
int ButtonOf(int code) {
    switch (code) {
        case MOUSE_LEFT:
        case PAD_A:
        case PAD_X:
            return 0;
        case MOUSE_RIGHT:
        case PAD_B:
        case PAD_Y:
            return 1;
        case MOUSE_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace xUi::xInput

namespace xUi {

namespace {

struct eFocus {
    eDialog* mouse = nullptr;
    eDialog* keyboard = nullptr;
    eDialog* capture = nullptr;
};
eFocus& Focus() {
    static eFocus focus;
    return focus;
}

// A wheel notch (120) zooms the camera by two units.
constexpr float WHEEL_UNITS = 2.0f / 120.0f;

// The unchecked downcast relies on eMouse being the class that passes eKind::Mouse to eDevice. A
// null from Find stays null.
const xHid::eMouse* Mouse() { return static_cast<const xHid::eMouse*>(xHid::Find(xHid::eKind::Mouse)); }

}  // namespace

Vec2 MousePosition() {
    if (const xHid::eMouse* mouse = Mouse()) return mouse->position;
    return {static_cast<float>(xRender::screen.Width()) * 0.5f, static_cast<float>(xRender::screen.Height()) * 0.5f};
}

uint32_t MouseButtons() {
    const xHid::eMouse* mouse = Mouse();
    return mouse ? mouse->state : 0;
}

void SetMouseFocus(eDialog* dialog) { Focus().mouse = dialog; }
eDialog* MouseFocus() { return Focus().mouse; }
void SetKeyboardFocus(eDialog* dialog) { Focus().keyboard = dialog; }
eDialog* KeyboardFocus() { return Focus().keyboard; }
void SetCapture(eDialog* dialog) { Focus().capture = dialog; }
eDialog* GetCapture() { return Focus().capture; }
void ResetCapture() { Focus().capture = nullptr; }

// The pointers here are plain, so this must run before the dialog's memory is freed. Each role is
// tested on its own because one dialog can hold several at once.
void ForgetDialog(const eDialog* dialog) {
    eFocus& focus = Focus();
    if (focus.mouse == dialog) focus.mouse = nullptr;
    if (focus.keyboard == dialog) focus.keyboard = nullptr;
    if (focus.capture == dialog) focus.capture = nullptr;
}

Vec2 GamepadRightStickPosition(int pad) {
    const xHid::eGamepad* device = xHid::Pad(pad);
    return device ? device->rightStick : Vec2{};
}

Vec2 GamepadTriggerValues(int pad) {
    const xHid::eGamepad* device = xHid::Pad(pad);
    return device ? device->triggers : Vec2{};
}

Vec2 GamepadLeftStickPosition(int pad) {
    const xHid::eGamepad* device = xHid::Pad(pad);
    return device ? device->leftStick : Vec2{};
}

bool ProcessInput(const xInput::eEvent& event) {
    const eFocus& focus = Focus();
    if (event.code == xInput::WHEEL) {
        // The capture replaces the focus rather than preceding it: when the capturing dialog
        // declines, the dialog under mouse focus is not tried.
        eDialog* dialog = focus.capture ? focus.capture : focus.mouse;
        if (dialog && dialog->Enable() && dialog->OnScroll(event.value)) return true;
        xSceneControl::eCameraControl* camera = xSceneControl::current_cc ? xSceneControl::current_cc : xSceneControl::default_cc;
        if (!camera) return false;
        // A value of 120 gives 120 * 2 / 120 = 2 units and -60 gives -1; invert_mouse_wheel flips
        // the sign.
        const float turn = static_cast<float>(event.value) * WHEEL_UNITS;
        camera->Zoom(xSceneControl::eCameraControl::invert_mouse_wheel ? -turn : turn);
        return true;
    }
    eDialog* dialog = nullptr;
    if (event.Mouse()) {
        dialog = focus.capture ? focus.capture : focus.mouse;
        if (dialog && dialog->Enable() && dialog->OnMouse(event)) return true;
    } else {
        dialog = focus.keyboard;
        if (dialog && dialog->Enable()) {
            // Pad events come this way too. With both flags set, OnKeyUp is tried only after
            // OnKeyDown declines.
            if (event.Pressed() && dialog->OnKeyDown(event)) return true;
            if (event.Released() && dialog->OnKeyUp(event)) return true;
        }
    }
    xSceneControl::eSceneControl* control = xSceneControl::Current();
    if (!control) return false;
    // A press wins over a release here, and an event with neither flag counts as not taken.
    if (event.Pressed()) return control->Scene_Keydown(event);
    if (event.Released()) return control->Scene_Keyup(event);
    return false;
}

}  // namespace xUi
