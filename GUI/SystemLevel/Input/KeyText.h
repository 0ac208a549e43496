#pragma once
// The text a key types under a state of the whole keyboard, as the edit box inserts it and the
// keyboard driver produces it: the system keyboard layout first, then the numeric pad's digits and
// signs for the keys the layout gives no character.
//
//   std::string typed = GUI::KeyTextNow(30);   // "a", "A" with Shift or Caps Lock, "a" with both
#include <cstdint>
#include <string>

namespace GUI {

// The characters of the scan code under the 256-byte key state (indexed by virtual key, bit 7
// down, bit 0 toggled); the numeric pad without a translation gives 71 "7" ... 82 "0", 179 ".",
// 181 "/"; otherwise empty.
std::string KeyText(int scanCode, const uint8_t* keyState);
// The same under the system's current keyboard state; empty when it cannot be read.
std::string KeyTextNow(int scanCode);
// While Caps Lock is toggled on: lower case with Shift, upper case without; otherwise unchanged.
void ApplyCapsLock(std::string& text, bool shift);
// The virtual key of a scan code, 0 for none.
unsigned ScanCodeToVirtualKey(int scanCode);
// What the interface's own callers name the text of a key under the current state.
inline std::string ScanCodeToText(int scanCode) { return KeyTextNow(scanCode); }

}  // namespace GUI
