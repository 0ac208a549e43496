#pragma once
// Byte order of the stored binary formats: their 32-bit fields are little-endian whatever the
// host's order, and a few writers can emit the byte-swapped (big-endian) form on request.
#include <cstdint>

namespace StdLib {

// Reverses the byte order of each of the two 32-bit values in the 8 bytes, in place.
void SwapPairByteOrder(void* eightBytes);

inline std::uint32_t SwapByteOrder32(std::uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

// The 32-bit word stored little-endian in the four bytes.
inline std::uint32_t LoadLittleEndian32(const void* fourBytes) {
    const auto* bytes = static_cast<const unsigned char*>(fourBytes);
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Stores the word little-endian into the four bytes.
inline void StoreLittleEndian32(void* fourBytes, std::uint32_t value) {
    auto* bytes = static_cast<unsigned char*>(fourBytes);
    bytes[0] = static_cast<unsigned char>(value);
    bytes[1] = static_cast<unsigned char>(value >> 8);
    bytes[2] = static_cast<unsigned char>(value >> 16);
    bytes[3] = static_cast<unsigned char>(value >> 24);
}

}  // namespace StdLib
