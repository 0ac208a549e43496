#include "StdLibrary/Std/Timer.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace {

TEST(Timer, SecondsFollowTheCounter) {
    uint64_t now = 2'500'000'000ull;
    xPlatform::SetClockSource([&now] { return now; });
    StdLib::InitTimer();
    EXPECT_DOUBLE_EQ(2.5, StdLib::GetTimeSeconds());
    now += 15'000'000ull;
    EXPECT_NEAR(2.515, StdLib::GetTimeSeconds(), 1e-12);
    xPlatform::SetClockSource({});
}

}  // namespace
