// The game's clock paced by frames: it moves one step at each frame's tick, stands still between
// them however long real time runs, and is the real clock again once the pacer is gone.
#include <gtest/gtest.h>

#include "engine/app/FramePacedCounter.h"
#include "engine/core/Event.h"
#include "engine/core/HRTime.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneEvents.h"

namespace {

TEST(FramePacedCounter, TheGameClockMovesAStepAFrameAndRealTimeRunsOn) {
    uint64_t real = 5'000'000'000ull;
    xPlatform::SetRealTimeSource([&] { return real; });
    {
        xApp::eFramePacedCounter counter(16);
        const eHRTimeImpl::eTicks start = eHRTimeImpl::Current();
        real += 3'000'000'000ull;  // a slow frame, or a clock that runs fast
        EXPECT_EQ(start, eHRTimeImpl::Current());
        for (int frame = 0; frame < 3; ++frame) eEvent(xScene::EV_FRAME).Send();
        EXPECT_EQ(start + eHRTimeImpl::FromMs(48), eHRTimeImpl::Current());
        EXPECT_EQ(48u, xPlatform::GetTickCount() - static_cast<uint32_t>(start / 1'000'000ull));
        eEvent(xScene::EV_QUANT).Send();  // not a frame's tick
        EXPECT_EQ(start + eHRTimeImpl::FromMs(48), eHRTimeImpl::Current());
        EXPECT_EQ(real, eHRTimeImpl::RealCurrent());
    }
    xPlatform::SetRealTimeSource({});
    // Gone: the counter reads the real clock, which moves on its own.
    const eHRTimeImpl::eTicks a = eHRTimeImpl::Current();
    xPlatform::Sleep(2);
    EXPECT_GT(eHRTimeImpl::Current(), a);
}

}  // namespace
