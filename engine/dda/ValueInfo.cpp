/*
 * Builds parameter descriptions by starting from the zero description and setting flag values
 * together with the mask bits that declare them given.
 */
#include "engine/dda/ValueInfo.h"

namespace xDda {

const eValueInfo eValueInfo::ZERO{};

eValueInfo eValueInfo::Default() { return ZERO; }

eValueInfo eValueInfo::WithFlag(int bit, bool on) {
    eValueInfo info = Default();
    // The cast before the modulo keeps negative bits in range: -1 gives 31.
    const unsigned b = static_cast<unsigned>(bit) % 32u;
    if (b < 8) {
        const auto bitValue = static_cast<std::uint8_t>(1u << b);
        info.flags = on ? static_cast<std::uint8_t>(info.flags | bitValue) : static_cast<std::uint8_t>(info.flags & ~bitValue);
    }
    // Bit 10 only sets mask 0x400, as the value byte ends at bit 7.
    if (b < 16) info.mask = static_cast<std::uint16_t>(info.mask | (1u << b));
    return info;
}

eValueInfo eValueInfo::ForBool(bool value) {
    eValueInfo info = Default();
    // From the zero default, true gives kind 0x02, mask 0x202 and flags 0x02.
    info.kind = static_cast<std::uint8_t>((info.kind & 0xFA) | 0x02);
    info.mask = static_cast<std::uint16_t>(info.mask | 0x200 | 0x02);
    info.flags = value ? static_cast<std::uint8_t>(info.flags | 0x02) : static_cast<std::uint8_t>(info.flags & ~0x02);
    return info;
}

}  // namespace xDda
