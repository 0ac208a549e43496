#include "engine/platform/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdlib>

#include "engine/platform/DdsReader.h"

namespace xPlatform {
namespace {

// What one picture's decoding may hold at once: stb_image grows its inflate buffer and its
// compressed-data buffer by what the stream and the chunk headers claim, so a picture of a few
// bytes could otherwise ask for gigabytes. Every allocation of the decoder goes through it; one that
// would take the decoding past its limit fails, and stb gives up on the picture.
struct PictureBudget {
    std::size_t limit = 0;
    std::size_t held = 0;
    // The first request refused (what the decoding would have held with it), 0 while none was.
    std::size_t refused = 0;
};
thread_local PictureBudget* t_pictureBudget = nullptr;

// Each block carries its size before it, so that a free or a growth gives back what it took.
constexpr std::size_t BUDGET_HEADER = alignof(std::max_align_t);

bool PictureBudgetTakes(std::size_t more, std::size_t less) {
    PictureBudget* budget = t_pictureBudget;
    if (!budget) return true;
    const std::size_t after = budget->held - less + more;
    if (more > budget->limit || after > budget->limit) {
        if (!budget->refused) budget->refused = more > budget->limit ? more : after;
        return false;
    }
    budget->held = after;
    return true;
}

void* PictureMalloc(std::size_t size) {
    if (size > SIZE_MAX - BUDGET_HEADER || !PictureBudgetTakes(size, 0)) return nullptr;
    auto* block = static_cast<unsigned char*>(std::malloc(size + BUDGET_HEADER));
    if (!block) {
        PictureBudgetTakes(0, size);
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    return block + BUDGET_HEADER;
}

void PictureFree(void* p) {
    if (!p) return;
    unsigned char* block = static_cast<unsigned char*>(p) - BUDGET_HEADER;
    PictureBudgetTakes(0, *reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void* PictureRealloc(void* p, std::size_t size) {
    if (!p) return PictureMalloc(size);
    unsigned char* block = static_cast<unsigned char*>(p) - BUDGET_HEADER;
    const std::size_t old = *reinterpret_cast<std::size_t*>(block);
    if (size > SIZE_MAX - BUDGET_HEADER || !PictureBudgetTakes(size, old)) return nullptr;
    auto* grown = static_cast<unsigned char*>(std::realloc(block, size + BUDGET_HEADER));
    if (!grown) {
        PictureBudgetTakes(old, size);
        return nullptr;
    }
    *reinterpret_cast<std::size_t*>(grown) = size;
    return grown + BUDGET_HEADER;
}

}  // namespace
}  // namespace xPlatform

// Debian's stb_image (libstb-dev), compiled here for the formats the game reads, so that its
// allocations are counted against the picture's budget.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_MALLOC(size) xPlatform::PictureMalloc(size)
#define STBI_REALLOC(p, size) xPlatform::PictureRealloc(p, size)
#define STBI_FREE(p) xPlatform::PictureFree(p)
#include <stb/stb_image.h>

namespace xPlatform {
namespace {

// The most one picture's decoding holds at once: a few copies of its pixels at up to 16 bits a
// channel (the inflated rows with their filter bytes and a doubling past them, the picture, a pass
// of an interlaced one, a change of format; a JPEG's components and coefficients on blocks rounded
// up to its largest MCU), twice its compressed bytes and a margin for tables.
std::size_t PictureBudgetFor(int width, int height, std::size_t bytes, bool sixteenBit) {
    constexpr std::size_t PER_PIXEL = 24;  // bytes at 8 bits a channel
    constexpr std::size_t MCU_PAD = 32;
    constexpr std::size_t MARGIN = std::size_t(1) << 20;
    const std::size_t pixels = (static_cast<std::size_t>(width) + MCU_PAD) * (static_cast<std::size_t>(height) + MCU_PAD);
    return pixels * PER_PIXEL * (sixteenBit ? 2 : 1) + 2 * bytes + MARGIN;
}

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
    const int sideX = width, sideY = height;
    PictureBudget budget;
    budget.limit = PictureBudgetFor(width, height, bytes.size(), stbi_is_16_bit_from_memory(data, size) != 0);
    t_pictureBudget = &budget;
    stbi_uc* rgba = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    t_pictureBudget = nullptr;
    if (!rgba) {
        if (budget.refused)
            error = name + ": decoding the picture of " + std::to_string(sideX) + " x " + std::to_string(sideY) +
                    " pixels would take " + std::to_string(budget.refused) + " bytes, more than the " +
                    std::to_string(budget.limit) + " its size allows";
        else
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
