#pragma once
// Running CRC-32 (IEEE 802.3, the zlib/PNG checksum). Calculate accumulates: the checksum of
// several calls equals that of their bytes joined, and it is never reset between files.
#include <cstddef>
#include <cstdint>

#include "engine/core/String.h"

class eCRC {
public:
    void Calculate(const void* bytes, size_t count);
    uint32_t Value() const { return ~m_state; }
    // Eight lower-case hexadecimal digits of Value().
    string ToString() const;
    void Reset() { m_state = 0xFFFFFFFFu; }

private:
    uint32_t m_state = 0xFFFFFFFFu;
};
