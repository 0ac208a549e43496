#pragma once
// How a parameter is shown and exchanged: two 32-bit words, a kind byte, a byte of flag values and
// a 16-bit mask of the flags that are set at all, plus what the editor needs for choice lists.
// The stand-in keeps every field and passes it through; only the read-only flag (bit 0 of the
// value byte, with bit 0 of the mask) changes what it does: a read-only parameter is shown and
// never read back, so it is also left out of stored data.
#include <cstdint>
#include <vector>

#include "engine/core/String.h"

namespace xDda {

class eEnumType;

// The list a browse function fills for a choice parameter, and why it is asked.
using eBrowseItems = std::vector<string>;
enum eGetItemsReason : int { GIR_SHOW = 0, GIR_EDIT = 1 };
using eBrowseFunction = void (*)(eBrowseItems& items, void* context, eGetItemsReason reason);

struct eValueInfo {
    std::uint32_t word0 = 0;
    std::uint32_t word1 = 0;
    std::uint8_t kind = 0;
    std::uint8_t flags = 0;  // flag values
    std::uint16_t mask = 0;  // which flags are given

    // An enumeration stored and shown by name (null: a plain number).
    const eEnumType* names = nullptr;
    // A named value info ("color_browser") and a browse function with its context.
    string name;
    eBrowseFunction browse = nullptr;
    void* browseContext = nullptr;

    static const eValueInfo ZERO;
    // A copy of ZERO.
    static eValueInfo Default();
    // Default with flag `bit` (modulo 32) set to `on` in the value byte and given in the mask; bits
    // past the value byte or the mask are not kept.
    static eValueInfo WithFlag(int bit, bool on);
    // Default with the kind byte ANDed with 0xFA then ORed with 0x02, 0x200 and 0x02 ORed into the
    // mask, and flag bit 1 equal to the bool.
    static eValueInfo ForBool(bool value);

    bool ReadOnly() const { return (mask & 1u) != 0 && (flags & 1u) != 0; }
    bool operator==(const eValueInfo& other) const = default;
};

}  // namespace xDda
