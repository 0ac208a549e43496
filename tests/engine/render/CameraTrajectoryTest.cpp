// Camera trajectories in time and the scene's camera player: linear frames between key frames,
// looping or stopping at the end, holding or running while the game is paused.
#include <gtest/gtest.h>

#include "engine/core/SetRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPlayer.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

using xHelper::xCamera::eKeyFrame;
using xHelper::xCamera::ePlayer;
using xHelper::xCamera::eTrajectory;

// Builds a path whose eye and target both move from x 0 to x 10 in two seconds while the field of
// view narrows from 0.8 to 0.6. The values in the tests below are points on it.
eTrajectory TwoSeconds() {
    eTrajectory t("intro");
    // Given out of order: kept in time order.
    t.Update({{10, -20, 30}, {10, 0, 0}, 0.6f, 2.0f});
    t.Update({{0, -20, 30}, {0, 0, 0}, 0.8f, 0.0f});
    return t;
}

TEST(CameraTrajectory, FramesGoLinearlyInTime) {
    const eTrajectory t = TwoSeconds();
    ASSERT_EQ(t.Frames().size(), 2u);
    EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
    eKeyFrame f;
    // One second of two is halfway: x is 5 and the field of view 0.7.
    EXPECT_TRUE(t.CalcFrame(1.0f, false, f));
    EXPECT_EQ(f.a, Vec3(5, -20, 30));
    EXPECT_EQ(f.b, Vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(f.fov, 0.7f);
    // False says the path is over, but the frame is still filled in, with the last key frame.
    EXPECT_FALSE(t.CalcFrame(2.5f, false, f)) << "past its end it goes no further";
    EXPECT_EQ(f.a, Vec3(10, -20, 30));
    // Looped, 2.5 s wraps to 0.5 s, a quarter of the way, so x is 2.5.
    EXPECT_TRUE(t.CalcFrame(2.5f, true, f)) << "looped it goes on";
    EXPECT_EQ(f.a, Vec3(2.5f, -20, 30));
    EXPECT_FALSE(eTrajectory().CalcFrame(0.0f, true, f)) << "no key frames";
    // A key frame of a time already held replaces it.
    eTrajectory u = TwoSeconds();
    // Time is what tells key frames apart: this one has the 2.0 of an earlier frame, so the count
    // stays at 2.
    u.Update({{4, -20, 30}, {4, 0, 0}, 0.6f, 2.0f});
    EXPECT_EQ(u.Frames().size(), 2u);
    EXPECT_EQ(u.Frames().back().a, Vec3(4, -20, 30));
}

TEST(CameraTrajectory, AKeyFrameTakesTheCameraAndPutsItBack) {
    xRender::eCamera camera;
    camera.SetView({3, -10, 12}, {3, 2, 0});
    const eKeyFrame f = eKeyFrame::FromCamera(camera, 1.5f);
    EXPECT_FLOAT_EQ(f.time, 1.5f);
    xRender::eCamera other;
    f.Apply(other);
    // Compared by distance, since the camera may work its eye out again with small rounding
    // errors.
    EXPECT_NEAR((other.Position() - Vec3(3, -10, 12)).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR((other.Target() - Vec3(3, 2, 0)).Length(), 0.0f, 1e-4f);
}

class CameraPlayerTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xRender::RegisterRender();
        ASSERT_TRUE(Load("single_missions/sample"));
        m_player = ePlayer::Get();
        ASSERT_NE(m_player, nullptr);
    }
    void TearDown() override {
        xSet::ResetAll();
        SceneFixture::TearDown();
    }
    // The player moves the shared perspective camera, so its effect is read there and not from the
    // player.
    static Vec3 Target() { return xRender::cameraPerspective.Target(); }
    ePlayer* m_player = nullptr;
};

TEST_F(CameraPlayerTest, ThePlayerLoopsOrStopsAsFlagged) {
    const eTrajectory t = TwoSeconds();
    struct eCase {
        unsigned flags;
        bool playing;   // after 2.5 s
        float targetX;  // after 2.5 s
    };
    for (const eCase c : {eCase{0, false, 10.0f}, eCase{ePlayer::LOOP, true, 2.5f}}) {
        m_player->Start(&t, c.flags, 0);
        // Five steps of 500 ms make 2.5 s, half a second past the end of the path. The player then
        // rests at x 10 or, looping, is at 2.5.
        for (int i = 0; i < 5; ++i) xScene::eScene::the->Quant(500);
        EXPECT_EQ(m_player->Playing(), c.playing) << c.flags;
        EXPECT_NEAR(Target().x, c.targetX, 1e-3f) << c.flags;
    }
    m_player->Stop();
    EXPECT_FALSE(m_player->Playing());
}

TEST_F(CameraPlayerTest, WhileThePauseHoldsOnlyAPlayerNotStoppedByItRunsOn) {
    const eTrajectory t = TwoSeconds();
    for (const unsigned flags : {0u, ePlayer::STOP_ON_PAUSE}) {
        // Start sets the time back to 0, so the second round does not carry on from the 1 s
        // reached in the first.
        m_player->Start(&t, flags, 0);
        // 1000 ms of paused time move the unflagged player to 1 s and x 5; with STOP_ON_PAUSE it
        // stays at 0.
        m_player->PausedFrame(1000);
        EXPECT_FLOAT_EQ(m_player->Time(), flags ? 0.0f : 1.0f) << flags;
        EXPECT_NEAR(Target().x, flags ? 0.0f : 5.0f, 1e-3f) << flags;
    }
}

}  // namespace
