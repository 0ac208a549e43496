#pragma once
// Writes DDS files: one level of an image in A8R8G8B8 (every pixel as it is) or DXT1 (4 × 4
// blocks coded by libsquish with the flag set the reader decodes them with, so the same image
// always gives the same bytes). The container's fields are those of DdsHeader.h, written one by
// one, little-endian. The save screenshots and minimaps are 256 × 256 DXT1: 128 + 64 × 64 × 8 =
// 32,896 bytes.
//
// DXT1 keeps a block of at most two opaque colours that RGB565 holds exactly (such a block is coded
// with its two colours as end points: libsquish's fits do not promise that); every other block is
// libsquish's and comes back close, not equal. A pixel with alpha below 128 may come back transparent black (DXT1's one
// transparent code); callers that want an opaque picture set every alpha to 255 first.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DdsHeader.h"
#include "engine/platform/Image.h"

namespace xPlatform {

// The file's bytes; false, with the error "<what is wrong>", for a format it does not write or a
// size of 0 or over 16384 (or pixels that do not match the size).
bool EncodeDds(const eImage& image, eDdsFormat format, std::vector<std::uint8_t>& bytes, std::string& error);

// Encodes and writes the file at a disk path, whole or not at all (AtomicFileWriter): false, with
// the error "<path>: <what is wrong>", when it cannot be encoded or written; an old file at the
// path is then left as it was.
bool SaveDds(const std::string& path, const eImage& image, eDdsFormat format, std::string& error);

}  // namespace xPlatform
