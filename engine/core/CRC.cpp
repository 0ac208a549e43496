/*
 * Computes the checksum a byte at a time from a table built at compile time. The running state
 * stays inverted and is flipped only on reading, so calculation can go on after a value was taken.
 */
#include "engine/core/CRC.h"

#include <array>
#include <cstdio>

namespace {
constexpr std::array<uint32_t, 256> MakeTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kTable = MakeTable();
}  // namespace

void eCRC::Calculate(const void* bytes, size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    uint32_t state = m_state;
    for (size_t i = 0; i < count; ++i) state = kTable[(state ^ p[i]) & 0xFFu] ^ (state >> 8);
    m_state = state;
}

string eCRC::ToString() const {
    // Eight digits and the closing null.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(Value()));
    return text;
}
