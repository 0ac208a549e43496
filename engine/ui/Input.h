#pragma once
// The engine's input events (what a dialog or a scene control receives) and the input state of
// the widget layer: mouse position and buttons, the dialogs holding the mouse and keyboard focus
// and the mouse capture, the game pads' values.
//
// An event is {code, flags, value, x, y}:
// - codes: keyboard scan codes below 256; mouse buttons 256 (left), 512 (right), 1024 (middle);
//   game pad from 4096: 4097-4100 the d-pad (up, down, left, right), 4104 the right stick, 4105 /
//   4109 buttons that stand for the left mouse button, 4106 / 4110 for the right one, 4121 / 4122
//   the two triggers; WHEEL for the mouse wheel (value: the turn, positive away from the user);
// - flags: bit 0 pressed, 1 released, 2 double click, 3 an axis moved, 4 a repeat, 5 "resize to
//   the desktop first"; the modifiers held, bits 24 shift, 25 ctrl, 26 alt, 27 double.
#include <cstdint>

#include "engine/geometry/Vec2.h"

namespace xUi {
class eDialog;
}

namespace xUi::xInput {

constexpr int KEY_LIMIT = 256;
constexpr int MOUSE_LEFT = 256;
constexpr int MOUSE_RIGHT = 512;
constexpr int MOUSE_MIDDLE = 1024;
constexpr int WHEEL = 2048;
constexpr int PAD_BASE = 4096;
constexpr int PAD_UP = 4097;
constexpr int PAD_DOWN = 4098;
constexpr int PAD_LEFT = 4099;
constexpr int PAD_RIGHT = 4100;
constexpr int PAD_RIGHT_STICK = 4104;
constexpr int PAD_A = 4105;
constexpr int PAD_B = 4106;
constexpr int PAD_X = 4109;
constexpr int PAD_Y = 4110;
constexpr int PAD_TRIGGER_LEFT = 4121;
constexpr int PAD_TRIGGER_RIGHT = 4122;

constexpr uint32_t F_PRESSED = 0x1;
constexpr uint32_t F_RELEASED = 0x2;
constexpr uint32_t F_DOUBLE = 0x4;
constexpr uint32_t F_AXIS = 0x8;
constexpr uint32_t F_REPEAT = 0x10;
constexpr uint32_t F_RESIZE = 0x20;
constexpr uint32_t M_SHIFT = 1u << 24;
constexpr uint32_t M_CTRL = 1u << 25;
constexpr uint32_t M_ALT = 1u << 26;
constexpr uint32_t M_DOUBLE = 1u << 27;

struct eEvent {
    int code = 0;
    uint32_t flags = 0;
    int value = 0;
    int x = 0;
    int y = 0;

    bool Pressed() const { return (flags & F_PRESSED) != 0; }
    bool Released() const { return (flags & F_RELEASED) != 0; }
    bool Keyboard() const { return code >= 0 && code < KEY_LIMIT; }
    bool Mouse() const { return code == MOUSE_LEFT || code == MOUSE_RIGHT || code == MOUSE_MIDDLE || code == WHEEL; }
    bool Gamepad() const { return code >= PAD_BASE; }
};

// Which mouse button a code stands for: 0 left (256, 4105, 4109), 1 right (512, 4106, 4110),
// 2 middle (1024), -1 none.
int ButtonOf(int code);

}  // namespace xUi::xInput

namespace xUi {

// The mouse button flags of MouseButtons (both of the first two: dragging the ground).
constexpr uint32_t MB_LEFT = 0x100;
constexpr uint32_t MB_RIGHT = 0x200;
constexpr uint32_t MB_MIDDLE = 0x400;

// The last added mouse's position in screen pixels (the screen's centre without a mouse) and its
// buttons held.
Vec2 MousePosition();
uint32_t MouseButtons();

// The dialogs holding the mouse focus, the keyboard focus and the mouse capture (null for none).
// A dialog that goes loses what it held.
void SetMouseFocus(eDialog* dialog);
eDialog* MouseFocus();
void SetKeyboardFocus(eDialog* dialog);
eDialog* KeyboardFocus();
void SetCapture(eDialog* dialog);
eDialog* GetCapture();
void ResetCapture();
// Called by a dialog as it goes.
void ForgetDialog(const eDialog* dialog);

// The game pad of an index (0 the first added): its right stick (x, y in -1..1), its triggers
// (first, second; 0..1), its left stick. Zero for no such pad.
Vec2 GamepadRightStickPosition(int pad);
Vec2 GamepadTriggerValues(int pad);
Vec2 GamepadLeftStickPosition(int pad);

// Hands an event on: mouse events to the dialog holding the capture, else the mouse focus; key
// and pad events to the keyboard focus; an event no dialog took goes to the current scene
// control (Scene_Keydown on a press, Scene_Keyup on a release), and an unhandled wheel turn zooms
// the current camera control. Answers whether something took it.
bool ProcessInput(const xInput::eEvent& event);

}  // namespace xUi
