// libFuzzer target: any bytes given as a picture (interface textures are data; a PNG, JPEG, BMP
// or TGA goes through stb_image, a DDS through the DDS reader) end in a picture of the size its
// header gives, or in a refusal naming the file in one line of printable text (no byte of the file
// carried raw); never a crash or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/platform/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xPlatform::eImage image;
    std::string error;
    if (xPlatform::DecodeImage(std::span<const std::uint8_t>(data, size), "fuzz.png", image, error)) {
        if (image.width < 1 || image.height < 1 || image.width > xPlatform::MAX_IMAGE_SIDE ||
            image.height > xPlatform::MAX_IMAGE_SIDE ||
            image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
            std::abort();
    } else if (error.rfind("fuzz.png", 0) != 0 ||
               !std::all_of(error.begin(), error.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) {
        std::abort();
    }
    return 0;
}
