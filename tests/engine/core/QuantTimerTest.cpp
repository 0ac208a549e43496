/*
 * Checks the millisecond game clock and the timers that run on it. A timer keeps the absolute
 * moment at which it is due and compares it with eQuantImpl::current, so moving the clock is all
 * it takes to expire it. The clock is static and shared, hence the reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/QuantClock.h"
#include "engine/core/QuantTimer.h"
#include "engine/core/Units.h"

namespace {
class QuantTimerTest : public ::testing::Test {
protected:
    void SetUp() override { eQuantImpl::Reset(); }
    void TearDown() override { eQuantImpl::Reset(); }
};
}  // namespace

TEST_F(QuantTimerTest, DueMomentIsNowPlusTruncatedMilliseconds) {
    eQuantImpl::current = 1000;
    eQuantTimer timer;
    EXPECT_FALSE(timer.Running());
    timer.Start(1.2345f);
    // 1.2345 s is 1234.5 ms, cut to 1234 and added to the clock at 1000.
    EXPECT_EQ(2234u, timer.Due());
    EXPECT_FALSE(timer.Expired());
    EXPECT_EQ(1234u, timer.Left());

    eQuantImpl::Advance(1233);
    EXPECT_FALSE(timer.Expired());
    // delta holds the last step in seconds, here 1233 ms.
    EXPECT_FLOAT_EQ(1.233f, eQuantImpl::delta);
    eQuantImpl::Advance(1);
    EXPECT_TRUE(timer.Expired());
    EXPECT_EQ(0u, timer.Left());
    timer.Stop();
    // A stopped timer is not expired, even though its due moment has come.
    EXPECT_FALSE(timer.Expired());
}

TEST_F(QuantTimerTest, AMomentAfterSecondsStaysWithinTheClock) {
    eQuantImpl::current = 1000;
    // Negative and NaN seconds count as no delay, and results too large for 32 bits stop at
    // UINT32_MAX. The last row still fits: 4294966000 ms plus 1000 is 4294967000, just under the
    // limit of 4294967295.
    const struct {
        float seconds;
        uint32_t moment;
    } cases[] = {{1.2345f, 2234u}, {0.0f, 1000u}, {-3.0f, 1000u}, {std::nanf(""), 1000u},
                 {1e30f, UINT32_MAX}, {std::numeric_limits<float>::infinity(), UINT32_MAX}, {4294966.0f, 4294967000u}};
    for (const auto& c : cases) EXPECT_EQ(eQuantImpl::After(c.seconds), c.moment) << c.seconds;
    eQuantImpl::current = UINT32_MAX - 5;
    // Only 5 ms are left on the clock; a wrapping sum would give 994, a moment long past.
    EXPECT_EQ(eQuantImpl::After(1.0f), UINT32_MAX);
}

// Seconds saved as whole milliseconds times 0.001 name those milliseconds again, where the
// truncation of After loses one for about half of them (0.528 s is 527.99999 ms).
TEST_F(QuantTimerTest, AMomentAfterSavedSecondsTakesTheNearestMillisecond) {
    eQuantImpl::current = 1000;
    for (uint32_t ms = 0; ms <= 100000; ++ms) ASSERT_EQ(eQuantImpl::AfterSaved(static_cast<float>(ms) * 0.001f), 1000u + ms) << ms;
    EXPECT_EQ(eQuantImpl::After(0.528f), 1527u);
    EXPECT_EQ(eQuantImpl::AfterSaved(-3.0f), 1000u);
    EXPECT_EQ(eQuantImpl::AfterSaved(std::nanf("")), 1000u);
    EXPECT_EQ(eQuantImpl::AfterSaved(1e30f), UINT32_MAX);
}

TEST_F(QuantTimerTest, SavedAsItsAbsoluteDueMoment) {
    eQuantImpl::current = 50000;
    eQuantTimer timer;
    timer.Start(3.0f);
    const uint32_t saved = timer.Due();
    const uint32_t clock = eQuantImpl::current;

    eQuantImpl::Reset();
    eQuantImpl::current = clock;  // the clock is restored before the timer is read
    // The due moment, 53000, is absolute, so it means the same only with the clock back at 50000;
    // 3000 ms later it is reached.
    const eQuantTimer loaded(saved);
    eQuantImpl::Advance(3000);
    EXPECT_TRUE(loaded.Expired());
}

TEST_F(QuantTimerTest, UnitsOfTheGameClock) {
    EXPECT_EQ(12345u, xUnits::ToMillisecond(12345u));
    EXPECT_FLOAT_EQ(12.345f, xUnits::ToSecond(12345u));
}
