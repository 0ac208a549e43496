#pragma once
// The DDS container: the magic "DDS " and a 124-byte header, 128 bytes before the first level's
// data. The reader and the writer both work through these fields and helpers, so the layout is
// written down once. Every field is a little-endian 32-bit word at a fixed offset from the start
// of the file.
#include <cstddef>
#include <cstdint>
#include <span>

namespace xPlatform {

// The pixel formats the system reads (all five) and writes (A8R8G8B8 and DXT1).
enum class eDdsFormat { A8R8G8B8, X8R8G8B8, DXT1, DXT3, DXT5 };

}  // namespace xPlatform

namespace xPlatform::xDds {

constexpr std::size_t HEADER_BYTES = 128;  // the magic and the 124-byte header
constexpr std::uint32_t HEADER_SIZE = 124;
constexpr std::uint32_t PIXEL_FORMAT_SIZE = 32;

// Offsets of the words the system reads or writes.
constexpr std::size_t AT_MAGIC = 0;
constexpr std::size_t AT_SIZE = 4;
constexpr std::size_t AT_FLAGS = 8;
constexpr std::size_t AT_HEIGHT = 12;
constexpr std::size_t AT_WIDTH = 16;
constexpr std::size_t AT_PITCH = 20;  // the row's bytes, or the first level's bytes (linear size)
constexpr std::size_t AT_MIP_COUNT = 28;
constexpr std::size_t AT_PF_SIZE = 76;
constexpr std::size_t AT_PF_FLAGS = 80;
constexpr std::size_t AT_PF_FOURCC = 84;
constexpr std::size_t AT_PF_BITS = 88;
constexpr std::size_t AT_PF_RED = 92;
constexpr std::size_t AT_PF_GREEN = 96;
constexpr std::size_t AT_PF_BLUE = 100;
constexpr std::size_t AT_PF_ALPHA = 104;
constexpr std::size_t AT_CAPS = 108;

// Header flags.
constexpr std::uint32_t DDSD_CAPS = 0x1;
constexpr std::uint32_t DDSD_HEIGHT = 0x2;
constexpr std::uint32_t DDSD_WIDTH = 0x4;
constexpr std::uint32_t DDSD_PITCH = 0x8;
constexpr std::uint32_t DDSD_PIXELFORMAT = 0x1000;
constexpr std::uint32_t DDSD_LINEARSIZE = 0x80000;
// Pixel-format flags.
constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1;
constexpr std::uint32_t DDPF_FOURCC = 0x4;
constexpr std::uint32_t DDPF_RGB = 0x40;
// Caps: a texture.
constexpr std::uint32_t DDSCAPS_TEXTURE = 0x1000;

// The masks of the 32-bit pixel formats (A8R8G8B8 and X8R8G8B8).
constexpr std::uint32_t MASK_RED = 0x00FF0000u;
constexpr std::uint32_t MASK_GREEN = 0x0000FF00u;
constexpr std::uint32_t MASK_BLUE = 0x000000FFu;
constexpr std::uint32_t MASK_ALPHA = 0xFF000000u;

constexpr int MAX_SIZE = 16384;

constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24;
}
constexpr std::uint32_t MAGIC = FourCC('D', 'D', 'S', ' ');
constexpr std::uint32_t DXT1 = FourCC('D', 'X', 'T', '1');
constexpr std::uint32_t DXT3 = FourCC('D', 'X', 'T', '3');
constexpr std::uint32_t DXT5 = FourCC('D', 'X', 'T', '5');

// The little-endian word at `offset` (the caller has checked that four bytes are there).
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t offset);
void PutWord(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value);

// 4 × 4 blocks covering a width × height image (sizes not a multiple of four take the blocks
// around them).
std::size_t Blocks(int width, int height);

// The DXT formats' blocks: bytes per 4 × 4 block, and the one flag set libsquish codes them with
// both ways (so that what the writer encodes is what the reader decodes).
std::size_t BlockBytes(eDdsFormat format);
int SquishFlags(eDdsFormat format);

// A pixel 0xAARRGGBB from and to the bytes R, G, B, A that libsquish reads and writes.
std::uint32_t PixelFromRgba(const std::uint8_t* rgba);
void PixelToRgba(std::uint32_t pixel, std::uint8_t* rgba);

}  // namespace xPlatform::xDds
