// The game-time timer: its start, its random phase from the current generator and how it catches
// up after a stall.
#include "Game/AI/QuantTimer.h"

#include <gtest/gtest.h>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"

namespace {

// Steps a timer through game time by writing the clock's current moment directly, in milliseconds,
// and checks the due moment it computes from it. Clock and random generators are global state, so
// both are reset before and after a test; otherwise the draw counts checked here would depend on
// what ran earlier.
class QuantTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eQuantImpl::Reset();
        xRnd::Reset();
    }
    void TearDown() override {
        eQuantImpl::Reset();
        xRnd::Reset();
    }
};

TEST_F(QuantTimerTest, StartTruncatesToMillisecondsAndTheRandomPhaseDrawsOnce) {
    eQuantImpl::current = 1000;
    Game::AI::QuantTimer timer;
    // 0.0019 s is 1.9 ms; the fraction is cut, not rounded, so the timer is due at 1000 + 1.
    timer.Start(0.0019f, false);
    EXPECT_EQ(timer.Due(), 1001u);

    // This is a copy: drawing from it predicts the fraction without moving the counter of the real
    // generator.
    xRnd::eGenerator expected = xRnd::synced;
    const float fraction = expected.Fraction();
    timer.Start(2.0f, true);
    EXPECT_EQ(timer.Due(), 1000u + static_cast<uint32_t>(2.0f * fraction * 1000.0f));
    EXPECT_EQ(xRnd::synced.Counter(), 1u);
}

TEST_F(QuantTimerTest, ElapsedStartsRandomlyThenStepsByWholePeriodsAndCatchesUp) {
    eQuantImpl::current = 5000;
    Game::AI::QuantTimer timer;
    EXPECT_TRUE(timer.Elapsed(1.0f)) << "the first call starts the timer and answers due";
    EXPECT_TRUE(timer.Started());
    const uint32_t first = timer.Due();
    EXPECT_GE(first, 5000u);
    EXPECT_LT(first, 6000u);

    eQuantImpl::current = first - 1;
    EXPECT_FALSE(timer.Elapsed(1.0f));
    eQuantImpl::current = first + 2500;  // a stall of two and a half periods
    // Due moments at first, first + 1000 and first + 2000 have passed, so three calls answer true
    // before first + 3000 stops them.
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_FALSE(timer.Elapsed(1.0f));
    EXPECT_EQ(timer.Due(), first + 3000u);
}

TEST_F(QuantTimerTest, ThePhaseComesFromTheGeneratorTheRandomizerPointsAt) {
    Game::AI::QuantTimer timer;
    {
        xRnd::eUseGenerator local(xRnd::std);
        timer.Start(1.0f, true);
    }
    EXPECT_EQ(xRnd::std.Counter(), 1u);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);
}

}  // namespace
