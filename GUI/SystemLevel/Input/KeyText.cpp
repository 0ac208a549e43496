/*
 * Turns scan codes into typed text. KeyTextNow takes a snapshot of the keyboard and passes it to
 * KeyText, which maps the scan code to a virtual key, asks the system layout, and falls back on a
 * fixed pad table when the layout yields nothing. ApplyCapsLock is a separate step that reads the
 * live toggle state rather than a snapshot.
 */
#include "GUI/SystemLevel/Input/KeyText.h"

#include <array>
#include <cctype>

#include "engine/platform/KeyboardLayout.h"

namespace GUI {
namespace {

// The numeric pad's keys that the layout leaves without a character (no Num Lock, or keys the
// layout does not know).
const char* PadText(int scanCode) {
    switch (scanCode) {
        case 71: return "7";
        case 72: return "8";
        case 73: return "9";
        case 75: return "4";
        case 76: return "5";
        case 77: return "6";
        case 79: return "1";
        case 80: return "2";
        case 81: return "3";
        case 82: return "0";
        case 179: return ".";
        case 181: return "/";
        default: return "";
    }
}

}  // namespace

std::string KeyText(int scanCode, const uint8_t* keyState) {
    const unsigned virtualKey = ScanCodeToVirtualKey(scanCode);
    // Without a virtual key or a key state the layout cannot be asked, so only the pad table
    // answers.
    if (virtualKey != 0 && keyState) {
        uint16_t characters[2] = {0, 0};
        const int count = xPlatform::ToAscii(virtualKey, static_cast<unsigned>(scanCode), keyState, characters, 0);
        // A zero or negative count means no finished character, as for a dead key, and falls
        // through to the pad table: scan code 71 then still gives "7".
        if (count > 0) {
            std::string text;
            for (int i = 0; i < count && i < 2; ++i) text += static_cast<char>(characters[i] & 0xFF);
            return text;
        }
    }
    return PadText(scanCode);
}

std::string KeyTextNow(int scanCode) {
    std::array<uint8_t, 256> state{};
    if (!xPlatform::GetKeyboardState(state.data())) return std::string();
    return KeyText(scanCode, state.data());
}

void ApplyCapsLock(std::string& text, bool shift) {
    // Bit 0 is the toggle state; the high bit would only tell whether the key is held.
    if ((xPlatform::GetKeyState(xPlatform::VK_CAPITAL) & 0x01) == 0) return;
    for (char& c : text) {
        // The character functions need a value in the unsigned char range, and a plain char above
        // 127 may be negative.
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(shift ? std::tolower(byte) : std::toupper(byte));
    }
}

unsigned ScanCodeToVirtualKey(int scanCode) {
    if (scanCode < 0) return 0;
    return xPlatform::MapVirtualKeyA(static_cast<unsigned>(scanCode), xPlatform::MAPVK_VSC_TO_VK);
}

}  // namespace GUI
