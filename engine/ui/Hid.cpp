/*
 * Turns device state into input events and hands them on once per frame. Device methods change
 * their own state at once and queue an event through Inject; Update then drains the queue into the
 * dialogs, reports the mouse position, and checks the screen's edges and the pads' axes. Devices,
 * queue and counters live in one static record. Devices are told apart by kind, and pads by their
 * order among the pads.
 */
#include "engine/ui/Hid.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/platform/KeyboardLayout.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputEvents.h"
#include "engine/ui/SceneControl.h"

namespace xHid {

namespace {

struct eState {
    std::vector<std::unique_ptr<eDevice>> devices;
    std::vector<xUi::xInput::eEvent> queue;
    int updates = 0;
    // Whether the mouse was in the window at the last frame.
    bool mouseInWindow = true;
};
eState& State() {
    static eState state;
    return state;
}

// Uses the keyboard added last; without one, mouse and pad events carry no modifiers.
uint32_t Modifiers() {
    const auto* keyboard = static_cast<const eKeyboard*>(Find(eKind::Keyboard));
    return keyboard ? keyboard->modifiers : 0;
}

uint32_t ModifierOf(int scan) {
    switch (scan) {
        case eKeyboard::SCAN_LSHIFT:
        case eKeyboard::SCAN_RSHIFT:
            return xUi::xInput::M_SHIFT;
        case eKeyboard::SCAN_CTRL:
            return xUi::xInput::M_CTRL;
        case eKeyboard::SCAN_ALT:
            return xUi::xInput::M_ALT;
        default:
            return 0;
    }
}

// Other codes give 0, so pressing or releasing them leaves the mouse's button state unchanged.
uint32_t ButtonFlag(int code) {
    switch (code) {
        case xUi::xInput::MOUSE_LEFT:
            return xUi::MB_LEFT;
        case xUi::xInput::MOUSE_RIGHT:
            return xUi::MB_RIGHT;
        case xUi::xInput::MOUSE_MIDDLE:
            return xUi::MB_MIDDLE;
        default:
            return 0;
    }
}

void QueueMouse(const eMouse& mouse, int code, uint32_t flags, int value) {
    // Floor, not a plain cast, keeps points left of or above the window negative: -0.5 becomes -1,
    // where a cast would give 0.
    Inject({code, flags | Modifiers(), value, static_cast<int>(std::floor(mouse.position.x)), static_cast<int>(std::floor(mouse.position.y))});
}

// 12048 while the mouse is in the edge zone, 12022 once when it leaves the window.
void EdgeScrolling() {
    const auto* mouse = static_cast<const eMouse*>(Find(eKind::Mouse));
    if (!mouse) return;
    const float w = static_cast<float>(xRender::screen.Width());
    const float h = static_cast<float>(xRender::screen.Height());
    const Vec2 p = mouse->position;
    const float margin = static_cast<float>(xUi::WINDOW_MARGIN);
    // The margin widens the window on all four sides, so a mouse slightly outside still counts as
    // inside and can scroll.
    const bool inWindow = p.x >= -margin && p.x < w + margin && p.y >= -margin && p.y < h + margin;
    eState& state = State();
    if (!inWindow) {
        // Sent only on the frame of leaving; later frames outside find the flag already cleared.
        if (state.mouseInWindow) eEvent(xUi::EV_RESET_EDGE_SCROLL).Send();
        state.mouseInWindow = false;
        return;
    }
    state.mouseInWindow = true;
    const float zone = static_cast<float>(xUi::EDGE_ZONE);
    // With a width of 800 and a zone of 2, for example, x = 1 gives -1, x = 798 gives 1 and x =
    // 400 gives 0. The margin outside the window counts as edge too.
    const int dx = p.x < zone ? -1 : (p.x >= w - zone ? 1 : 0);
    const int dy = p.y < zone ? -1 : (p.y >= h - zone ? 1 : 0);
    // One event carries both axes, so a corner such as (-1, -1) scrolls diagonally.
    if (dx != 0 || dy != 0) eEvent(xUi::EV_EDGE_SCROLL, new xUi::eEdgeScrollEventData(dx, dy)).Send();
}

// 12049 for each pad's stick or trigger that moved since the last frame.
void PadAxes() {
    int index = 0;
    for (const auto& device : State().devices) {
        // Other devices do not advance the index, which keeps it equal to what PadIndex gives.
        if (device->Kind() != eKind::Gamepad) continue;
        auto& pad = static_cast<eGamepad&>(*device);
        if (pad.rightStick != pad.reportedRightStick) {
            // Remembering the reported value means a stick held still sends nothing more, and its
            // return to rest is reported once.
            pad.reportedRightStick = pad.rightStick;
            eEvent(xUi::EV_GAMEPAD, new xUi::eGamepadEventData(xUi::xInput::PAD_RIGHT_STICK, index)).Send();
        }
        if (pad.triggers.x != pad.reportedTriggers.x) {
            pad.reportedTriggers.x = pad.triggers.x;
            eEvent(xUi::EV_GAMEPAD, new xUi::eGamepadEventData(xUi::xInput::PAD_TRIGGER_LEFT, index)).Send();
        }
        if (pad.triggers.y != pad.reportedTriggers.y) {
            pad.reportedTriggers.y = pad.triggers.y;
            eEvent(xUi::EV_GAMEPAD, new xUi::eGamepadEventData(xUi::xInput::PAD_TRIGGER_RIGHT, index)).Send();
        }
        ++index;
    }
}

}  // namespace

// The system's keyboard state follows the device (the keyboard layout's translation reads it).
static void SetSystemKey(int scan, bool down) {
    xPlatform::SetKeyDown(static_cast<int>(xPlatform::MapVirtualKeyA(static_cast<unsigned>(scan), xPlatform::MAPVK_VSC_TO_VK)), down);
    // These four are set under their left or right key code as well as the code from the mapping,
    // so a reader of either sees the change.
    switch (scan) {
        case eKeyboard::SCAN_LSHIFT: xPlatform::SetKeyDown(xPlatform::VK_LSHIFT, down); break;
        case eKeyboard::SCAN_RSHIFT: xPlatform::SetKeyDown(xPlatform::VK_RSHIFT, down); break;
        case eKeyboard::SCAN_CTRL: xPlatform::SetKeyDown(xPlatform::VK_LCONTROL, down); break;
        case eKeyboard::SCAN_ALT: xPlatform::SetKeyDown(xPlatform::VK_LMENU, down); break;
        default: break;
    }
}

void eKeyboard::Press(int scan) {
    // The scan code indexes the key table, so a code outside 0 to 255 is dropped before anything
    // changes.
    if (scan < 0 || scan >= 256) return;
    keys[static_cast<size_t>(scan)] = 0x81;
    SetSystemKey(scan, true);
    // The modifier is added before the event is built, so pressing shift yields an event that
    // already carries M_SHIFT.
    modifiers |= ModifierOf(scan);
    Inject({scan, xUi::xInput::F_PRESSED | modifiers, 0, 0, 0});
}

void eKeyboard::Release(int scan) {
    if (scan < 0 || scan >= 256) return;
    keys[static_cast<size_t>(scan)] = 0;
    SetSystemKey(scan, false);
    // Likewise removed first: the release of a modifier key goes out without its own flag.
    modifiers &= ~ModifierOf(scan);
    Inject({scan, xUi::xInput::F_RELEASED | modifiers, 0, 0, 0});
}

void eMouse::Press(int code) {
    // The button state changes now, while the event waits in the queue for the next Update.
    state |= ButtonFlag(code);
    QueueMouse(*this, code, xUi::xInput::F_PRESSED, 0);
}

void eMouse::Release(int code) {
    state &= ~ButtonFlag(code);
    QueueMouse(*this, code, xUi::xInput::F_RELEASED, 0);
}

// Only queues an event; the held buttons stay as Press and Release left them.
void eMouse::DoubleClick(int code) { QueueMouse(*this, code, xUi::xInput::F_PRESSED | xUi::xInput::F_DOUBLE, 0); }

// A wheel event has neither the pressed nor the released flag; its delta travels in the value
// field.
void eMouse::Wheel(int delta) { QueueMouse(*this, xUi::xInput::WHEEL, 0, delta); }

// The value field carries the pad's index, so a receiver can tell which pad it was; a pad that was
// never added gives -1.
void eGamepad::Press(int code) { Inject({code, xUi::xInput::F_PRESSED | Modifiers(), PadIndex(this), 0, 0}); }

void eGamepad::Release(int code) { Inject({code, xUi::xInput::F_RELEASED | Modifiers(), PadIndex(this), 0, 0}); }

eDevice* Add(const std::string& name) {
    std::unique_ptr<eDevice> device;
    if (name == "dx_mouse") {
        auto mouse = std::make_unique<eMouse>(name);
        // Starts the mouse at the middle of the screen instead of the top left corner, which would
        // count as an edge.
        mouse->position = Vec2{static_cast<float>(xRender::screen.Width()) * 0.5f, static_cast<float>(xRender::screen.Height()) * 0.5f};
        device = std::move(mouse);
    } else if (name == "dx_keyboard") {
        device = std::make_unique<eKeyboard>(name);
    } else if (name == "gamepad") {
        device = std::make_unique<eGamepad>(name);
    } else {
        xDebug::Warning(0, "engine/ui/Hid", __LINE__, format("unknown input device \"%1%\"", name));
        return nullptr;
    }
    // The list owns the device; the pointer returned stays valid while the list grows, until
    // Clear.
    State().devices.push_back(std::move(device));
    return State().devices.back().get();
}

const std::vector<std::unique_ptr<eDevice>>& Devices() { return State().devices; }

eDevice* Find(eKind kind) {
    const auto& devices = State().devices;
    // Searches from the end, so when there are several devices of a kind, the one added last wins.
    for (auto it = devices.rbegin(); it != devices.rend(); ++it) {
        if ((*it)->Kind() == kind) return it->get();
    }
    return nullptr;
}

int PadIndex(const eGamepad* pad) {
    int index = 0;
    for (const auto& device : State().devices) {
        if (device->Kind() != eKind::Gamepad) continue;
        if (device.get() == pad) return index;
        ++index;
    }
    return -1;
}

eGamepad* Pad(int index) {
    for (const auto& device : State().devices) {
        if (device->Kind() != eKind::Gamepad) continue;
        // Counts down over the pads: index 1 passes the first pad and stops at the second. A
        // negative index never meets 0 and ends in null.
        if (index-- == 0) return static_cast<eGamepad*>(device.get());
    }
    return nullptr;
}

void Inject(const xUi::xInput::eEvent& event) { State().queue.push_back(event); }

size_t Pending() { return State().queue.size(); }

void Update() {
    eState& state = State();
    ++state.updates;
    // Events queued while these are handed on wait for the next frame.
    std::vector<xUi::xInput::eEvent> events;
    // The swap leaves an empty queue behind, so a handler that calls Inject cannot disturb the
    // loop below.
    events.swap(state.queue);
    for (const auto& event : events) xUi::ProcessInput(event);
    // Follows the queued events, so presses and releases are handled before this frame's move. It
    // runs each frame while there is a mouse, moved or not.
    if (Find(eKind::Mouse)) xSceneControl::MouseMoved(xUi::MousePosition());
    EdgeScrolling();
    PadAxes();
}

int Updates() { return State().updates; }

// Returns the devices to rest and drops waiting events, but keeps the devices and the update
// count.
void Reset() {
    for (const auto& device : State().devices) device->Reset();
    State().queue.clear();
    xPlatform::ResetKeyboardState();
}

void Clear() {
    // Destroys the devices as well, so pointers from Add, Find or Pad end here.
    State() = eState();
    xPlatform::ResetKeyboardState(true);
}

}  // namespace xHid
