/*
 * Checks the random generators: the exact number sequence, the forms of a draw, and switching
 * between generators. Each draw advances a 32-bit state and a counter, and its value is the upper
 * 24 bits of the new state. The generators and the current-generator pointer are global, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace {
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { xRnd::Reset(); }
    void TearDown() override { xRnd::Reset(); }
};
}  // namespace

TEST_F(RandomTest, SyncedGeneratorFollowsTheRuleFromASeed) {
    // state = state * 2147001325 + 715136305 (mod 2^32); value = state >> 8.
    xRnd::synced.SetState(1);
    const std::vector<uint32_t> states = {2862137630u, 1410400247u, 1369397724u, 1652384221u, 2669374922u};
    for (size_t i = 0; i < states.size(); ++i) {
        // For the first draw, 2862137630 >> 8 is 11180225.
        EXPECT_EQ(states[i] >> 8, xRnd::synced.Next()) << "draw " << i;
        EXPECT_EQ(states[i], xRnd::synced.State());
    }
    EXPECT_EQ(5u, xRnd::synced.Counter());
}

TEST_F(RandomTest, DrawFormsFromStateZero) {
    // The states from 0 are 715136305, 703157902, 3578898599.
    EXPECT_EQ(2793501u % 2500u, xRnd::synced.Rand(2500));
    // Dividing a 24-bit value by 2^24 gives a fraction from 0 up to, but not including, 1.
    EXPECT_FLOAT_EQ(2746710.0f / 16777216.0f, xRnd::synced.Fraction());
    // Centres the 24-bit value around zero; the added half keeps the range symmetric. This draw
    // comes to about 0.6666.
    EXPECT_FLOAT_EQ(static_cast<float>((13980072.0 - 8388608.0 + 0.5) / 8388608.0), xRnd::synced.SignedUnit());
    EXPECT_EQ(3u, xRnd::synced.Counter());
}

TEST_F(RandomTest, BelowZeroDrawsNothing) {
    xRnd::synced.SetState(77);
    // With a bound of 0 there is nothing to choose from, so neither state nor counter moves.
    EXPECT_EQ(0u, xRnd::synced.Rand(0));
    EXPECT_EQ(77u, xRnd::synced.State());
    EXPECT_EQ(0u, xRnd::synced.Counter());
}

TEST_F(RandomTest, LocalGeneratorLeavesTheSyncedCounterUnchanged) {
    xRnd::synced.SetState(5);
    xRnd::synced.SetCounter(40);
    {
        // Points randomizer at the local generator until the end of the block, then back at the
        // synced one.
        xRnd::eUseGenerator local(xRnd::std);
        EXPECT_EQ(&xRnd::std, xRnd::randomizer);
        for (int i = 0; i < 10; ++i) xRnd::randomizer->Next();
        xRnd::std.Rand(7);
    }
    EXPECT_EQ(&xRnd::synced, xRnd::randomizer);
    EXPECT_EQ(40u, xRnd::synced.Counter());
    EXPECT_EQ(5u, xRnd::synced.State());
    // Ten draws through the pointer and one direct Rand.
    EXPECT_EQ(11u, xRnd::std.Counter());
}

TEST_F(RandomTest, SavedStateRestoresTheSequence) {
    xRnd::synced.SetState(123456789u);
    xRnd::synced.Next();
    const uint32_t state = xRnd::synced.State();
    const uint32_t counter = xRnd::synced.Counter();
    const uint32_t a = xRnd::synced.Next();
    const uint32_t b = xRnd::synced.Next();

    xRnd::synced.SetState(state);
    // The counter is restored separately, since the sequence itself follows from the state alone.
    xRnd::synced.SetCounter(counter);
    EXPECT_EQ(a, xRnd::synced.Next());
    EXPECT_EQ(b, xRnd::synced.Next());
    EXPECT_EQ(counter + 2, xRnd::synced.Counter());
}
