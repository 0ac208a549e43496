#pragma once
// One input event as the interface library passes it around.
#include <cstdint>
#include <string>

namespace GUI {

struct InputEvent {
    // Flags.
    static constexpr uint32_t PRESS = 0x01;
    static constexpr uint32_t RELEASE = 0x02;
    // A double click, or a key repeat.
    static constexpr uint32_t DOUBLE = 0x04;
    static constexpr uint32_t MOVE = 0x08;
    // Set on a key event that the window repeats while the key is held.
    static constexpr uint32_t REPEATED = 0x10;
    // Kinds.
    static constexpr uint32_t KEYBOARD = 1;
    static constexpr uint32_t MOUSE = 2;
    static constexpr uint32_t WHEEL = 4;
    static constexpr uint32_t GAMEPAD_KEY = 8;
    static constexpr uint32_t GAMEPAD_AXIS = 16;
    // Mouse buttons in the code.
    static constexpr uint32_t BUTTON_MASK = 0xF00;
    static constexpr uint32_t LEFT_BUTTON = 0x100;
    static constexpr uint32_t RIGHT_BUTTON = 0x200;
    static constexpr uint32_t MIDDLE_BUTTON = 0x400;
    // Modifiers.
    static constexpr uint32_t SHIFT = 1u << 24;
    static constexpr uint32_t CONTROL = 1u << 25;
    static constexpr uint32_t ALT = 1u << 26;

    // Mouse button bits 0x100 left, 0x200 right, 0x400 middle; a key's scan code in the low byte.
    uint32_t code = 0;
    // 0x01 press, 0x02 release, 0x04 double click or key repeat, 0x08 move, 0x10 repeated by the
    // window.
    uint32_t flags = 0;
    // Bit 24 Shift, bit 25 Ctrl, bit 26 Alt; the second word of the engine's key event, which hot
    // keys compare.
    uint32_t modifiers = 0;
    // The pointer position; a wheel event carries its delta in x.
    int x = 0;
    int y = 0;
    // 1 keyboard, 2 mouse, 4 wheel, 8 game-pad key, 16 game-pad axis.
    uint32_t kind = 0;

    // Code, flags, modifiers and kind become 0 (the position stays).
    void Clear() {
        code = 0;
        flags = 0;
        modifiers = 0;
        kind = 0;
    }
    bool IsKey() const { return kind == KEYBOARD || kind == GAMEPAD_KEY; }
    uint32_t Button() const { return code & BUTTON_MASK; }
    // "Keyboard", "Mouse", "MouseWheel", "GamepadKey", "GamepadAxis" for the lowest kind bit set;
    // "Undefine" when none of those five is set.
    std::string GetKindName() const;
    // The character a keyboard event's key types with its modifiers, 0 when it types none or is
    // no keyboard event; the numeric pad's digits and "/" whatever the modifiers.
    char ToCharacter() const;
};

}  // namespace GUI
