#include "StdLibrary/Std/Timer.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace {

// The start-up trace measures work: it follows real time while the game's clock (paced by the
// host's frames) stands still.
TEST(Timer, SecondsFollowRealTimeNotTheGamesClock) {
    uint64_t real = 2'500'000'000ull;
    xPlatform::SetRealTimeSource([&real] { return real; });
    xPlatform::SetClockSource([] { return 1'000'000'000ull; });
    StdLib::InitTimer();
    EXPECT_DOUBLE_EQ(2.5, StdLib::GetTimeSeconds());
    real += 15'000'000ull;
    EXPECT_NEAR(2.515, StdLib::GetTimeSeconds(), 1e-12);
    xPlatform::SetClockSource({});
    xPlatform::SetRealTimeSource({});
}

}  // namespace
