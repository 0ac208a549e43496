// The game-time timer: its start, its random phase from the current generator and how it catches
// up after a stall.
#include "Game/EntityExtenders/QuantTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

namespace {

class QuantTimerTest : public ::testing::Test {
protected:
    // The clock and the generators are global state, so they are reset on both sides of a test:
    // before it for known values, after it so that later suites inherit nothing.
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
    // 0.0019 s is 1.9 ms; truncated it adds 1 to the clock's 1000, where rounding would give 1002.
    timer.Start(0.0019f, false);
    EXPECT_EQ(timer.Due(), 1001u);

    // A copy of the generator foretells the fraction without moving the real one. The counter of 1
    // at the end therefore belongs to the random start alone, and the earlier start without a
    // phase drew nothing.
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
    // The phase is a fraction of the period below one, so with the clock at 5000 and a period of
    // 1000 ms the due moment lies from 5000 to 5999.
    const uint32_t first = timer.Due();
    EXPECT_GE(first, 5000u);
    EXPECT_LT(first, 6000u);

    // One millisecond early is not yet due.
    eQuantImpl::current = first - 1;
    EXPECT_FALSE(timer.Elapsed(1.0f));
    // Each due answer moves the due moment by one period: first, then first + 1000, then first +
    // 2000 all lie behind the clock. The fourth call finds first + 3000 ahead of it and answers
    // no, so missed periods are handed out one per call and not merged.
    eQuantImpl::current = first + 2500;  // a stall of two and a half periods
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_TRUE(timer.Elapsed(1.0f));
    EXPECT_FALSE(timer.Elapsed(1.0f));
    EXPECT_EQ(timer.Due(), first + 3000u);
}

TEST_F(QuantTimerTest, ThePhaseComesFromTheGeneratorTheRandomizerPointsAt) {
    Game::AI::QuantTimer timer;
    {
        // While this object lives the randomizer points at the local generator, so the draw counts
        // there and the synchronised sequence stays unmoved.
        xRnd::eUseGenerator local(xRnd::std);
        timer.Start(1.0f, true);
    }
    EXPECT_EQ(xRnd::std.Counter(), 1u);
    EXPECT_EQ(xRnd::synced.Counter(), 0u);
}

TEST_F(QuantTimerTest, APeriodThatIsNoTimeIsRefusedOnceAndTheTimerStaysStopped) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The clock holds at most 4294967295 ms. The period of 4294968 s is 4294968000 ms, just too
    // long even from a clock at zero.
    const struct {
        float period;
        const char* shown;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "period nan s"},
        {inf, "period inf s"},
        {-inf, "period -inf s"},
        {-0.5f, "period -0.5 s"},
        {4294968.0f, "period 4.29497e+06 s"},  // past the 32-bit clock of milliseconds
        {std::numeric_limits<float>::max(), "period 3.40282e+38 s"},
    };
    eQuantImpl::current = 1000;
    for (const auto& c : cases) {
        // A fresh capture and a fresh timer for each case let the count of error lines start at
        // zero. Three Elapsed calls and one Start then leave a single line, so a refusal repeated
        // at each quant does not flood the log.
        TestSupport::LogCapture logs;
        logs.Record(1);
        Game::AI::QuantTimer timer("opacity update");
        for (int call = 0; call < 3; ++call) EXPECT_FALSE(timer.Elapsed(c.period)) << c.shown;
        EXPECT_FALSE(timer.Started()) << c.shown;
        EXPECT_FALSE(timer.Start(c.period, false)) << c.shown;
        ASSERT_EQ(logs.error.lines.size(), 1u) << c.shown;
        EXPECT_THAT(logs.error.lines[0], testing::HasSubstr("Timer 'opacity update': " + std::string(c.shown) +
                                                            " refused"));
        EXPECT_EQ(xRnd::synced.Counter(), 0u) << "a refused period draws nothing";

        // A good period starts it again.
        EXPECT_TRUE(timer.Elapsed(0.5f));
        EXPECT_TRUE(timer.Started());
        // The good start above drew a phase, so the counter must return to zero before the next
        // case checks it.
        xRnd::Reset();
    }
}

TEST_F(QuantTimerTest, ARunningTimerWhosePeriodTurnsBadStops) {
    TestSupport::LogCapture logs;
    logs.Record(1);
    eQuantImpl::current = 1000;
    Game::AI::QuantTimer timer("party update");
    timer.Start(1.0f, false);
    // The timer is due exactly now, yet the bad period wins: the answer is no and the timer stops.
    eQuantImpl::current = 2000;
    EXPECT_FALSE(timer.Elapsed(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(timer.Started());
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(timer.Elapsed(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(logs.error.lines.size(), 1u);

    // The last moment the clock holds is still a due moment; one past it is not.
    eQuantImpl::current = std::numeric_limits<uint32_t>::max() - 1000;
    EXPECT_TRUE(timer.Start(1.0f, false));
    EXPECT_EQ(timer.Due(), std::numeric_limits<uint32_t>::max());
    // The start above ends exactly on the maximum, since 1000 ms were left. This period is 1001 ms
    // and would wrap past it to 0, a moment long gone.
    EXPECT_FALSE(timer.Start(1.001f, false));
}

}  // namespace
