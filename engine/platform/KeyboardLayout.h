#pragma once
// The stand-in of the system's keyboard translation (scan code to virtual key to characters) on
// the standard US layout, with keyboard scan codes of set 1 (1 Escape, 14 Backspace, 15 Tab,
// 28 Enter, 57 Space, 71 to 83 the numeric pad without Num Lock).
#include <string>

namespace xPlatform {

// What the key types with the modifiers held: one character, or nothing for a key that types
// none (function keys, arrows, the numeric pad's moving keys, unknown codes). Control with a
// letter gives its control character (Ctrl+A is 1), Control with Alt types nothing, Alt alone
// does not change the character.
std::string KeyText(int scanCode, bool shift, bool control, bool alt);

}  // namespace xPlatform
