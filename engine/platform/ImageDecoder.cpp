#include "engine/platform/ImageDecoder.h"

#include <algorithm>
#include <climits>

#include <stb/stb_image.h>

#include "engine/platform/DdsReader.h"

namespace xPlatform {
namespace {

// PNG, JPEG and BMP by their signature; TGA, which has none, by a header stb reads as one: a
// colour map type of 0 or 1 and a colour-mapped, true-colour or grey image, plain or run-length
// coded. The library's other formats are refused before it reads them: the game ships none, and
// its reader of one of them (16-bit PNM) ran past the end of a short picture.
bool IsDecodedFormat(std::span<const uint8_t> bytes) {
    static constexpr uint8_t PNG[] = {0x89, 'P', 'N', 'G'};
    if (bytes.size() >= 4 && std::equal(PNG, PNG + 4, bytes.begin())) return true;
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return true;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return true;
    if (bytes.size() < 18 || bytes[1] > 1) return false;
    switch (bytes[2]) {
        case 1: case 2: case 3: case 9: case 10: case 11: return true;
        default: return false;
    }
}

}  // namespace

bool DecodeImage(std::span<const uint8_t> bytes, const std::string& name, eImage& image, std::string& error) {
    if (bytes.size() >= 4 && bytes[0] == 'D' && bytes[1] == 'D' && bytes[2] == 'S' && bytes[3] == ' ')
        return ReadDds(bytes, name, image, error);
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = name + ": no picture";
        return false;
    }
    if (!IsDecodedFormat(bytes)) {
        error = name + ": not a picture of a known format (PNG, JPEG, BMP, TGA or DDS)";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) {
        error = name + ": not a picture of a known format (" + stbi_failure_reason() + ")";
        return false;
    }
    if (width < 1 || height < 1 || width > MAX_IMAGE_SIDE || height > MAX_IMAGE_SIDE ||
        static_cast<long>(width) * height > MAX_IMAGE_PIXELS) {
        error = name + ": picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return false;
    }
    stbi_uc* rgba = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (!rgba) {
        error = name + ": " + stbi_failure_reason();
        return false;
    }
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const stbi_uc* p = rgba + i * 4;
        image.pixels[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    }
    stbi_image_free(rgba);
    return true;
}

}  // namespace xPlatform
