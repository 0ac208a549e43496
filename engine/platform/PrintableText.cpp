/*
 * Copies printable ASCII and spells each other byte as four characters, so the result can outgrow
 * the reserved size.
 */
#include "engine/platform/PrintableText.h"

namespace xPlatform {

std::string PrintableText(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so the shift below gives an index of 0 to 15: 0xE9 is shown as \xE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += HEX[byte >> 4];
            shown += HEX[byte & 0x0F];
        }
    }
    return shown;
}

}  // namespace xPlatform
