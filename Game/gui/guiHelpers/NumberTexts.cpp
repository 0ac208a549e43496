/*
 * Turns numbers and kingdom colours into control texts; both coloured forms share one builder and
 * differ only in the plus sign.
 */
#include "Game/gui/guiHelpers/NumberTexts.h"

#include <cstdio>

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"

namespace Game::Ui {
namespace {

std::string Colored(int value, int sign, bool plusForPositive) {
    // The buffer is kept between calls, so it must be cleared first, and calls must not overlap on
    // several threads.
    static std::string buffer;
    buffer.clear();
    buffer.reserve(20);
    if (sign == 0) {
        buffer += std::to_string(value);
        return buffer;
    }
    const char* colour = sign > 0 ? "green" : "red";
    buffer += '<';
    buffer += colour;
    buffer += '>';
    // The plus follows the value, the colour follows the sign: value 5 with sign -1 gives
    // "<red>+5</red>".
    if (plusForPositive && value > 0) buffer += '+';
    buffer += std::to_string(value);
    buffer += "</";
    buffer += colour;
    buffer += '>';
    return buffer;
}

}  // namespace

std::string ColoredNumberText(int value, int sign) { return Colored(value, sign, false); }

std::string ColoredSignedNumberText(int value, int sign) { return Colored(value, sign, true); }

std::string HexText(int value) {
    // The longest result, "0xffffffff" for -1, needs 11 characters with its terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
    return text;
}

std::string KingdomColorText(const KingdomDescriptor& kingdom) {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Kingdom* found = kingdoms ? kingdoms->FindKingdom(kingdom) : nullptr;
    if (!found) return "WHITE";
    return HexText(static_cast<int>(found->GetColor()));
}

}  // namespace Game::Ui
