#pragma once
// DDS files (textures, cursor glyphs, minimaps, save screenshots - the last come from player data):
// the first level of an image in A8R8G8B8, X8R8G8B8 (read with alpha 255), DXT1 (both colour modes:
// the one with a transparent colour gives alpha 0 there), DXT3 or DXT5, read into an eImage. The
// container is read here field by field, little-endian; the DXT blocks are decoded by libsquish.
//
// A file is refused - false, with an error "<name>: <what is wrong>" - when it is shorter than its
// header, lacks the magic "DDS " or the header sizes 124 and 32, has a size of 0 or over 16384, a
// pixel format other than the five, or holds fewer bytes than its first level needs. Nothing is
// read past the end of the bytes given, and nothing is allocated for the pixels before the data is
// known to be there.
#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/DdsHeader.h"
#include "engine/platform/Image.h"

namespace xPlatform {

struct eDdsInfo {
    int width = 0;
    int height = 0;
    eDdsFormat format = eDdsFormat::A8R8G8B8;
    int mipLevels = 1;
    // Bytes of the first level's data (after the 128 header bytes).
    size_t levelBytes = 0;
};

// The header only: the size and format of the image.
bool ReadDdsInfo(std::span<const uint8_t> bytes, const std::string& name, eDdsInfo& info, std::string& error);
// The first level's pixels.
bool ReadDds(std::span<const uint8_t> bytes, const std::string& name, eImage& image, std::string& error);

}  // namespace xPlatform
