/*
 * Hashes bytes with a 256-entry table computed at compile time.
 */
#include "StdLibrary/Std/StringHash.h"

#include <array>

namespace StdLib {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        // Handles one bit per round, lowest first: the polynomial is mixed in when a 1 is shifted
        // out.
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

uint32_t BufferHash(const void* bytes, size_t count) {
    if (bytes == nullptr || count == 0) return 0;
    const auto* p = static_cast<const uint8_t*>(bytes);
    uint32_t h = 0;
    // The sum wraps modulo 2^32. For a single byte b the result is simply kTable[b], as h starts
    // at 0.
    for (size_t i = 0; i < count; ++i) h = (h >> 8) + kTable[(h ^ p[i]) & 0xFF];
    return h;
}

uint32_t StringHash(const std::string& text) { return BufferHash(text.data(), text.size()); }

}  // namespace StdLib
