// Extenders' game-time timers: due after trunc(seconds x 1000) ms, expired once, stopped by the test
// that finds them expired.
#include "Game/Utility/QuantTimer.h"

#include <gtest/gtest.h>

#include "engine/core/QuantClock.h"

namespace {

TEST(QuantTimerFunctionsTest, AnExpiredTimerIsSeenOnceAndStops) {
    eQuantImpl::Reset();
    eQuantImpl::current = 1000;
    eQuantTimer timer;
    EXPECT_FALSE(Utility::QuantTimer::Expired(timer)) << "a stopped timer never expires";
    Utility::QuantTimer::Start(timer, 0.0159f);
    EXPECT_EQ(timer.Due(), 1015u) << "15.9 ms truncated";
    eQuantImpl::current = 1014;
    EXPECT_FALSE(Utility::QuantTimer::Expired(timer));
    eQuantImpl::current = 1015;
    EXPECT_TRUE(Utility::QuantTimer::Expired(timer));
    EXPECT_FALSE(timer.Running());
    EXPECT_FALSE(Utility::QuantTimer::Expired(timer));
    eQuantImpl::Reset();
}

}  // namespace
