/*
 * Gives an event a name for its kind and, for a keyboard event, the character its key types.
 */
#include "GUI/SystemLevel/Input/InputEvent.h"

#include "engine/platform/KeyboardLayout.h"

namespace GUI {

std::string InputEvent::GetKindName() const {
    static const char* const names[] = {"Keyboard", "Mouse", "MouseWheel", "GamepadKey", "GamepadAxis"};
    // Kinds are single bits and the lowest one set decides: a kind of 6 has bits 1 and 2 and gives
    // "Mouse".
    for (int bit = 0; bit < 5; ++bit)
        if (kind & (1u << bit)) return names[bit];
    return "Undefine";
}

char InputEvent::ToCharacter() const {
    if (kind != KEYBOARD) return 0;
    const int scanCode = static_cast<int>(code & 0xFF);
    // These codes give a fixed character whatever the modifiers; other keys go through KeyText.
    switch (scanCode) {
        case 71: return '7';
        case 72: return '8';
        case 73: return '9';
        case 75: return '4';
        case 76: return '5';
        case 77: return '6';
        case 79: return '1';
        case 80: return '2';
        case 81: return '3';
        case 82: return '0';
        case 181: return '/';
        default: break;
    }
    const std::string text =
        xPlatform::KeyText(scanCode, (modifiers & SHIFT) != 0, (modifiers & CONTROL) != 0, (modifiers & ALT) != 0);
    // No text, or more than one char of it, counts as no character.
    return text.size() == 1 ? text[0] : 0;
}

}  // namespace GUI
