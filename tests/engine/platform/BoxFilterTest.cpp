// The box filter: a 512 x 512 pattern into 256 x 256 means of 2 x 2 blocks; sizes it refuses.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/platform/BoxFilter.h"

namespace {

using xPlatform::eImage;

// Every pixel different in every channel, so a wrong block or channel shows.
uint32_t Pattern(int x, int y) {
    // Each value is masked to 8 bits before its shift, so a large product cannot spill into the
    // channel above it.
    return static_cast<uint32_t>((x * 7 + y) & 0xFF) << 24 | static_cast<uint32_t>((x + y * 3) & 0xFF) << 16 |
           static_cast<uint32_t>((x * y) & 0xFF) << 8 | static_cast<uint32_t>((x ^ y) & 0xFF);
}

eImage Make(int width, int height) {
    eImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(Pattern(x, y));
    return image;
}

uint32_t Channel(uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

TEST(BoxFilterTest, HalvesIntoTheMeansOfTwoByTwoBlocks) {
    const eImage source = Make(512, 512);
    // The target states only the wanted size. Its pixels start empty and BoxFilter fills them,
    // which the size check below confirms.
    eImage target{256, 256, {}};
    ASSERT_TRUE(xPlatform::BoxFilter(source, target));
    ASSERT_EQ(target.pixels.size(), 256u * 256u);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const uint32_t block[] = {source.At(2 * x, 2 * y), source.At(2 * x + 1, 2 * y), source.At(2 * x, 2 * y + 1),
                                      source.At(2 * x + 1, 2 * y + 1)};
            for (const int shift : {24, 16, 8, 0}) {
                const uint32_t sum = Channel(block[0], shift) + Channel(block[1], shift) + Channel(block[2], shift) + Channel(block[3], shift);
                // Adding 2 before dividing by 4 rounds to the nearest value, halves upward: a sum
                // of 5 gives 1, a sum of 6 gives 2. Plain division would give 1 for both.
                ASSERT_EQ(Channel(target.At(x, y), shift), (sum + 2) / 4) << x << "," << y << " shift " << shift;
            }
        }
    }
}

TEST(BoxFilterTest, OtherWholeFactorsAndRefusals) {
    // 6 x 2 into 2 x 1: blocks of 3 x 2.
    eImage source{6, 2, {0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0x06060606, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}};
    eImage target{2, 1, {}};
    // The left block holds five zero pixels and one 0x06060606, so each channel sums to 6 over 6
    // pixels and the mean is 1. The right block is 0xFF throughout and stays so.
    ASSERT_TRUE(xPlatform::BoxFilter(source, target));
    EXPECT_EQ(target.pixels, (std::vector<uint32_t>{0x01010101u, 0xFFFFFFFFu}));

    const struct {
        const char* name;
        eImage source;
        eImage target;
    } refused[] = {
        {"not a whole factor", Make(5, 4), eImage{2, 2, {}}},
        {"a bigger target", Make(2, 2), eImage{4, 4, {}}},
        {"an empty target", Make(2, 2), eImage{0, 1, {}}},
        {"pixels missing", eImage{4, 4, {1, 2, 3}}, eImage{2, 2, {}}},
    };
    // Each case is copied because BoxFilter takes a target it can change, while the table is
    // const.
    for (auto c : refused) {
        EXPECT_FALSE(xPlatform::BoxFilter(c.source, c.target)) << c.name;
        EXPECT_TRUE(c.target.pixels.empty()) << c.name << ": the target stays as it was";
    }
}

}  // namespace
