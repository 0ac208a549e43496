#pragma once
// One input event as the interface library passes it around.
#include <cstdint>

namespace GUI {

struct InputEvent {
    // Mouse button bits 0x100 left, 0x200 right, 0x400 middle; a key's scan code in the low byte.
    uint32_t code = 0;
    // 0x01 press, 0x02 release, 0x04 double click or key repeat, 0x08 move, 0x10 repeated by the
    // window.
    uint32_t flags = 0;
    // Bit 24 Shift, bit 25 Ctrl, bit 26 Alt.
    uint32_t modifiers = 0;
    // The pointer position; a wheel event carries its delta in x.
    int x = 0;
    int y = 0;
    // 1 keyboard, 2 mouse, 4 wheel, 8 game-pad key, 16 game-pad axis.
    uint32_t kind = 0;
};

}  // namespace GUI
