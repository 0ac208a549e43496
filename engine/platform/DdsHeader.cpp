/*
 * Holds the byte-level pieces of the DDS format: little-endian words, block arithmetic and pixel
 * order. The word functions check no bounds.
 */
#include "engine/platform/DdsHeader.h"

#include <squish.h>

namespace xPlatform::xDds {

std::uint32_t Word(std::span<const std::uint8_t> b, std::size_t offset) {
    return static_cast<std::uint32_t>(b[offset]) | static_cast<std::uint32_t>(b[offset + 1]) << 8 |
           static_cast<std::uint32_t>(b[offset + 2]) << 16 | static_cast<std::uint32_t>(b[offset + 3]) << 24;
}

void PutWord(std::span<std::uint8_t> b, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) b[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Rounds each side up to whole blocks: 5 x 4 pixels take (8 / 4) * (7 / 4) = 2 * 1 = 2 blocks.
std::size_t Blocks(int width, int height) {
    return static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4);
}

// Meaningful for the DXT formats only: an uncompressed format would also get 16.
std::size_t BlockBytes(eDdsFormat format) { return format == eDdsFormat::DXT1 ? 8 : 16; }

int SquishFlags(eDdsFormat format) {
    switch (format) {
        case eDdsFormat::DXT1: return squish::kDxt1;
        case eDdsFormat::DXT3: return squish::kDxt3;
        default: return squish::kDxt5;
    }
}

// Red is the first byte in memory but sits in bits 16 to 23 of the pixel.
std::uint32_t PixelFromRgba(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
           static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

void PixelToRgba(std::uint32_t pixel, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(pixel >> 16);
    p[1] = static_cast<std::uint8_t>(pixel >> 8);
    p[2] = static_cast<std::uint8_t>(pixel);
    p[3] = static_cast<std::uint8_t>(pixel >> 24);
}

}  // namespace xPlatform::xDds
