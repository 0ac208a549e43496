#pragma once
// Pictures from their file bytes: DDS through the DDS reader, PNG, JPEG, BMP and TGA through
// Debian's stb_image. Anything else, a picture wider or taller than MAX_IMAGE_SIDE, and a
// compressed picture of more than MAX_IMAGE_PIXELS (a few bytes of PNG can claim gigabytes) is
// refused with "<name>: <what is wrong>"; the size is read before any pixel memory is taken, and
// the decoding then holds no more than the picture's size and bytes allow (a stream that inflates
// past that is refused).
#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/Image.h"

namespace xPlatform {

inline constexpr int MAX_IMAGE_SIDE = 16384;
inline constexpr long MAX_IMAGE_PIXELS = 4096L * 4096L;

bool DecodeImage(std::span<const uint8_t> bytes, const std::string& name, eImage& image, std::string& error);

}  // namespace xPlatform
