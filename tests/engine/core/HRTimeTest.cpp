/*
 * Checks the time helpers against a clock the test moves by hand, so no real waiting is involved.
 */
#include <gtest/gtest.h>

#include "engine/core/HRTime.h"
#include "engine/platform/Clock.h"

TEST(HRTime, FollowsTheTestClock) {
    uint64_t now = 5'000'000'000ull;
    xPlatform::SetClockSource([&] { return now; });
    const auto start = eHRTimeImpl::Current();
    now += eHRTimeImpl::FromSecond(0.25);
    const auto elapsed = eHRTimeImpl::Difference(eHRTimeImpl::Current(), start);
    xPlatform::SetClockSource({});

    EXPECT_DOUBLE_EQ(0.25, eHRTimeImpl::ToSecond(elapsed));
    EXPECT_DOUBLE_EQ(250.0, eHRTimeImpl::ToMs(elapsed));
    // An end before its start gives 0 where plain unsigned subtraction would wrap around.
    EXPECT_EQ(0u, eHRTimeImpl::Difference(start, start + 1));
    EXPECT_EQ(0u, eHRTimeImpl::FromSecond(-1.0));
}
