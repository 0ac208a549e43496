/*
 * Shrinks an image by whole factors. The sizes are checked first, then the four channels of each
 * target pixel are summed over its block of source pixels and divided with rounding. The result
 * replaces the target's pixels only at the end.
 */
#include "engine/platform/BoxFilter.h"

#include <cstddef>
#include <cstdint>

namespace xPlatform {

namespace {

bool Sized(const eImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

}  // namespace

bool BoxFilter(const eImage& source, eImage& target) {
    if (!Sized(source) || target.width <= 0 || target.height <= 0) return false;
    if (source.width % target.width != 0 || source.height % target.height != 0) return false;
    const size_t fx = static_cast<size_t>(source.width / target.width);
    const size_t fy = static_cast<size_t>(source.height / target.height);
    const size_t sw = static_cast<size_t>(source.width);
    const size_t tw = static_cast<size_t>(target.width);
    const size_t th = static_cast<size_t>(target.height);
    const uint64_t count = static_cast<uint64_t>(fx) * fy;
    // Added before the division so that it rounds to nearest instead of down: for a 2 x 2 block, a
    // sum of 10 gives (10 + 2) / 4 = 3, and 9 gives 11 / 4 = 2.
    const uint64_t half = count / 2;
    std::vector<uint32_t> out(tw * th);
    for (size_t ty = 0; ty < th; ++ty) {
        for (size_t tx = 0; tx < tw; ++tx) {
            // Four channel sums; a block of up to 2^24 pixels cannot overflow 64 bits.
            uint64_t a = 0, r = 0, g = 0, b = 0;
            // Top left pixel of the block: with factors of 2 and a source 512 wide, target pixel
            // (3, 1) starts at 1 * 2 * 512 + 3 * 2 = 1030.
            const uint32_t* row = source.pixels.data() + ty * fy * sw + tx * fx;
            for (size_t y = 0; y < fy; ++y, row += sw) {
                for (size_t x = 0; x < fx; ++x) {
                    const uint32_t p = row[x];
                    a += p >> 24;
                    r += (p >> 16) & 0xFFu;
                    g += (p >> 8) & 0xFFu;
                    b += p & 0xFFu;
                }
            }
            out[ty * tw + tx] = static_cast<uint32_t>((a + half) / count) << 24 | static_cast<uint32_t>((r + half) / count) << 16 |
                                static_cast<uint32_t>((g + half) / count) << 8 | static_cast<uint32_t>((b + half) / count);
        }
    }
    target.pixels = std::move(out);
    return true;
}

}  // namespace xPlatform
