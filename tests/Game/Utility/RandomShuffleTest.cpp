// The shuffle that runs on every peer: its swap order from a seeded generator, one draw per
// position after the first.
#include "Game/Utility/RandomShuffle.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/Random.h"

namespace {

TEST(RandomShuffle, ASeededShuffleOfTenGivesTheGoldenOrderInNineDraws) {
    xRnd::eGenerator generator;
    generator.SetState(12345);
    std::array<uint32_t, 10> values{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Utility::RandomShuffle(values.begin(), values.end(), [&](uint32_t n) { return generator.Rand(n); });
    EXPECT_EQ(values, (std::array<uint32_t, 10>{6, 3, 9, 2, 0, 7, 8, 5, 1, 4}));
    EXPECT_EQ(generator.Counter(), 9u);

    std::array<uint32_t, 1> one{7};
    Utility::RandomShuffle(one.begin(), one.end(), [&](uint32_t n) { return generator.Rand(n); });
    EXPECT_EQ(generator.Counter(), 9u) << "one value draws nothing";
}

}  // namespace
