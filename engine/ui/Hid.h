#pragma once
// Input devices, added by the engine's device names: "dx_mouse" (a mouse), "dx_keyboard" (a
// keyboard), "gamepad" (a game pad). The list keeps the order of adding; Find searches it from the
// last added backwards. Devices hold the state the game reads.
//
// Headless, input is injected: a device's Press, Release, MoveTo, Wheel and stick setters change
// its state at once and queue the engine input event (xUi::xInput::eEvent) they stand for;
// xHid::Inject queues any event. Update, once per frame, hands the queued events on in order
// (xUi::ProcessInput), tells the current scene control where the mouse is, then sends the frame's
// input events: 12048 while the mouse is in the edge zone, 12022 once when it leaves the window,
// 12049 for a game pad's moved stick or trigger (engine/ui/InputEvents.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/ui/Input.h"

namespace xHid {

enum class eKind { Keyboard, Mouse, Gamepad };

class eDevice {
public:
    eDevice(std::string name, eKind kind) : m_name(std::move(name)), m_kind(kind) {}
    virtual ~eDevice() = default;
    const std::string& Name() const { return m_name; }
    eKind Kind() const { return m_kind; }
    // Back to the rest state (nothing pressed).
    virtual void Reset() {}

private:
    std::string m_name;
    eKind m_kind;
};

class eKeyboard : public eDevice {
public:
    static constexpr int SCAN_LSHIFT = 0x2A;
    static constexpr int SCAN_RSHIFT = 0x36;
    static constexpr int SCAN_CTRL = 0x1D;
    static constexpr int SCAN_ALT = 0x38;

    explicit eKeyboard(std::string name) : eDevice(std::move(name), eKind::Keyboard) { Reset(); }
    // Indexed by scan code; bit 7 = down.
    std::array<uint8_t, 256> keys;
    // Modifier bits 24 (shift), 25 (ctrl), 26 (alt).
    uint32_t modifiers = 0;
    void Reset() override {
        keys.fill(0);
        modifiers = 0;
    }

    bool Down(int scan) const { return scan >= 0 && scan < 256 && (keys[static_cast<size_t>(scan)] & 0x80) != 0; }
    // The key goes down (0x81) / up (0) and its event is queued with the modifiers; the shift,
    // ctrl and alt keys set and clear their modifier bits. Scan codes outside 0..255 do nothing.
    void Press(int scan);
    void Release(int scan);
};

class eMouse : public eDevice {
public:
    explicit eMouse(std::string name) : eDevice(std::move(name), eKind::Mouse) {}
    // Screen pixels; may lie outside the screen.
    Vec2 position{0.0f, 0.0f};
    // xUi::MB_LEFT 0x100, MB_RIGHT 0x200 (both: dragging), MB_MIDDLE 0x400.
    uint32_t state = 0;
    void Reset() override { state = 0; }

    void MoveTo(const Vec2& to) { position = to; }
    // A button (256, 512, 1024) goes down / up; its event is queued at the mouse's position.
    void Press(int code);
    void Release(int code);
    void DoubleClick(int code);
    // A wheel turn (positive away from the user).
    void Wheel(int delta);
};

class eGamepad : public eDevice {
public:
    explicit eGamepad(std::string name) : eDevice(std::move(name), eKind::Gamepad) {}
    bool connected = false;
    Vec2 leftStick{0.0f, 0.0f};
    Vec2 rightStick{0.0f, 0.0f};
    // First and second trigger, 0..1.
    Vec2 triggers{0.0f, 0.0f};
    void Reset() override {
        leftStick = rightStick = triggers = Vec2{0.0f, 0.0f};
    }

    // A pad button or d-pad code (from 4096) goes down / up; its event is queued with the pad's
    // index as the value.
    void Press(int code);
    void Release(int code);

    // What the last frame reported (12049 goes out for a change).
    Vec2 reportedRightStick{0.0f, 0.0f};
    Vec2 reportedTriggers{0.0f, 0.0f};
};

// Adds a device by its engine name; null (with a warning) for a name the engine does not know. A
// mouse starts at the centre of the screen.
eDevice* Add(const std::string& name);
// The devices in the order added.
const std::vector<std::unique_ptr<eDevice>>& Devices();
// The last added device of a kind, or null.
eDevice* Find(eKind kind);
// The index of a game pad among the pads (0 the first added), or -1.
int PadIndex(const eGamepad* pad);
// The pad of an index, or null.
eGamepad* Pad(int index);
// Queues an input event as if a device had sent it.
void Inject(const xUi::xInput::eEvent& event);
// Events queued and not handed on yet.
size_t Pending();
// Once per frame (see above).
void Update();
int Updates();
// Every device back to rest; queued events dropped.
void Reset();
// Removes every device (tests, shut-down).
void Clear();

}  // namespace xHid
