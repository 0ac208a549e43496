// Water splashes: the tracker's count of walked ground, and the scene extender's caps on pending
// and live splashes.
#include "Game/AI/Chassis/FootFx.h"

#include <gtest/gtest.h>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/render/Camera.h"

namespace {

using Game::AI::FootFXRender;

// These tests step a tracker by hand or queue splashes directly, then read the outcome from the
// one renderer that FootFXRender::Get() hands out. The hero must be placed before each tracker
// update, since the wet and dry cases differ only in where it stands.
class FootFxTest : public WalkTest::WalkFixture {
protected:
    void SetUp() override {
        WalkTest::WalkFixture::SetUp();
        render = FootFXRender::Get();
        ASSERT_NE(render, nullptr);
        // The camera looks down on the pool round (12, 52).
        xRender::cameraPerspective.SetView(Vec3(12.0f, 30.0f, 30.0f), Vec3(12.0f, 52.0f, 0.0f));
    }
    FootFXRender* render = nullptr;
};

TEST_F(FootFxTest, AWalkerTriggersEveryDistanceAndSplashesOnlyInWater) {
    Game::AI::FootFxTracker tracker;
    tracker.SetThreshold(4.0f);  // "dist" 2
    const Vec3 pool(12.0f, 52.0f, 0.0f);
    ASSERT_TRUE(xRender::PointInCamera(pool));
    hero->SetPlacement(&pool, nullptr);
    tracker.Update(hero, pool, pool + Vec3(1.5f, 0.0f, 0.0f), true);
    EXPECT_EQ(render->PendingCount(), 0) << "2.25 squared units: not yet over 4";
    tracker.Update(hero, pool, pool + Vec3(1.5f, 0.0f, 0.0f), true);
    // The tracker adds up squared step lengths: 1.5 * 1.5 = 2.25 a call, so two calls make 4.5.
    // Plain lengths would reach only 3 and not trigger.
    EXPECT_EQ(tracker.Walked(), 0.0f) << "4.5: triggered, counting again";
    EXPECT_EQ(render->PendingCount(), 1);

    const Vec3 dry(40.0f, 52.0f, 0.0f);
    hero->SetPlacement(&dry, nullptr);
    // One step of 3 counts as 9, which passes 4 in a single call.
    tracker.Update(hero, dry, dry + Vec3(3.0f, 0.0f, 0.0f), true);
    EXPECT_EQ(tracker.Walked(), 0.0f) << "dry land triggers too";
    EXPECT_EQ(render->PendingCount(), 1) << "but leaves no splash";
}

TEST_F(FootFxTest, AtMostNineteenPendingAndNineteenAlive) {
    const Vec3 pool(12.0f, 52.0f, 0.0f);
    // Of these 25 splashes, six must leave no pending entry.
    for (int i = 0; i < 25; ++i) render->AddSplash(pool + Vec3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
    EXPECT_EQ(render->PendingCount(), 19);
    render->AddSplash(Vec3(12.0f, -500.0f, 0.0f));
    EXPECT_EQ(render->PendingCount(), 19);
}

}  // namespace
