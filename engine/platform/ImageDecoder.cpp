#include "engine/platform/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "engine/platform/DdsReader.h"
#include "engine/platform/PrintableText.h"
#include "engine/stb/StbImage.h"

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

// stb's reason for its last failure, as a line may show it: an unknown chunk's reason begins with
// the chunk's type bytes as the file holds them (a line feed, an escape, no valid UTF-8), and one
// whose type begins with a zero byte is no text at all.
std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    const std::string shown = PrintableText(reason ? reason : "");
    return shown.empty() ? "the decoder gives no reason" : shown;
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
    if (!PictureInfo(data, size, width, height, channels)) {
        error = name + ": not a picture of a known format (" + FailureReason() + ")";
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
    SetPictureBudget(&budget);
    bool cutShort = false;
    stbi_uc* rgba = PictureLoad(data, size, width, height, channels, 4, cutShort);
    SetPictureBudget(nullptr);
    if (cutShort) {
        // The rest of its pixels would be memory the file never held. A decoder that gave up finds
        // what lay past the end no picture (zero bytes read as an empty chunk), so its own reason
        // would name no cause, or the wrong one.
        if (rgba) stbi_image_free(rgba);
        error = name + ": the file ends before the picture of " + std::to_string(sideX) + " x " + std::to_string(sideY) +
                " pixels does";
        return false;
    }
    if (!rgba) {
        if (budget.refused)
            error = name + ": decoding the picture of " + std::to_string(sideX) + " x " + std::to_string(sideY) +
                    " pixels would take " + std::to_string(budget.refused) + " bytes, more than the " +
                    std::to_string(budget.limit) + " its size allows";
        else
            error = name + ": " + FailureReason();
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
