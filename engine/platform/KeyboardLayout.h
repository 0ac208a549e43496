#pragma once
// The stand-in of the system's keyboard translation (scan code to virtual key to characters) on
// the standard US layout, with keyboard scan codes of set 1 (1 Escape, 14 Backspace, 15 Tab,
// 28 Enter, 57 Space, 58 Caps Lock, 71 to 83 the numeric pad without Num Lock), and of the
// system's keyboard state: 256 bytes indexed by virtual key, bit 7 down, bit 0 toggled (Caps
// Lock). The engine's keyboard device (xHid) writes the state as keys are injected.
#include <array>
#include <cstdint>
#include <string>

namespace xPlatform {

// Virtual keys the callers name.
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_LSHIFT = 0xA0;
inline constexpr int VK_RSHIFT = 0xA1;
inline constexpr int VK_LCONTROL = 0xA2;
inline constexpr int VK_RCONTROL = 0xA3;
inline constexpr int VK_LMENU = 0xA4;
inline constexpr int VK_RMENU = 0xA5;

// Map types of MapVirtualKeyA.
inline constexpr unsigned MAPVK_VK_TO_VSC = 0;
inline constexpr unsigned MAPVK_VSC_TO_VK = 1;

using eKeyboardState = std::array<uint8_t, 256>;

// What the key types with the modifiers held: one character, or nothing for a key that types
// none (function keys, arrows, the numeric pad's moving keys, unknown codes). Control with a
// letter gives its control character (Ctrl+A is 1), Control with Alt types nothing, Alt alone
// does not change the character. Caps Lock turns letters (only letters) to the other case.
std::string KeyText(int scanCode, bool shift, bool control, bool alt, bool capsLock = false);

// Type 1: the virtual key of a scan code (left and right modifiers give the one key: VK_SHIFT),
// 0 for none. Type 0: the scan code of a virtual key (the left one of a pair), 0 for none. Other
// types answer 0.
unsigned MapVirtualKeyA(unsigned code, unsigned mapType);
// The characters the key types under a keyboard state (shift, control and alt from VK_SHIFT,
// VK_CONTROL, VK_MENU or their left and right keys; Caps Lock from VK_CAPITAL's toggle bit): the
// number of characters written to `out` (0 or 1; `out` needs room for 2). The scan code names the
// key when it maps to the virtual key, else the key is found by the virtual key.
int ToAscii(unsigned virtualKey, unsigned scanCode, const uint8_t* keyState, uint16_t* out, unsigned flags);

// The system's keyboard state: false only for a null buffer.
bool GetKeyboardState(uint8_t* keyState);
// Bit 15 (negative) while down, bit 0 while toggled.
int16_t GetKeyState(int virtualKey);
// The keyboard writes these: a key goes down or up (a press of a toggle key - Caps Lock, Num Lock,
// Scroll Lock - flips its toggle bit). Keys outside 0..255 are ignored.
void SetKeyDown(int virtualKey, bool down);
// Every key up; the toggles stay unless `toggles` (tests).
void ResetKeyboardState(bool toggles = false);

}  // namespace xPlatform
