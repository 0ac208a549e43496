// The engine's camera control: scrolling with its glide, zoom and turn within the limits,
// placements with 11021, following, lifting over the ground, the mouse wheel.
#include <gtest/gtest.h>

#include "engine/core/EventLog.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Delete.h"
#include "engine/render/Camera.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/Screen.h"
#include "engine/scene/Land.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/ui/CameraControl.h"
#include "engine/ui/Hid.h"
#include "engine/ui/InputEvents.h"

namespace {

using xSceneControl::eCameraControl;

// Drives one camera control over the engine's global perspective camera and checks where the
// camera ends up. The fixture makes its own control the current one, so UpdateCamera and the wheel
// act on it, while the results are mostly read back from the shared camera. Scrolling and
// following need an UpdateCamera call with the seconds passed; zoom, turn and placements show at
// once. The camera, the current control, the set variables, the devices and the event log are
// global, so TearDown puts them back before the scene fixture closes.
class CameraMotionTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xRender::RegisterRender();
        xRender::screen.Reset();
        // Copied before SetView changes the camera, so TearDown can hand it on as it was found.
        saved = xRender::cameraPerspective;
        // Looking along +y from 50 away: the screen's right is +x, its down -y.
        xRender::cameraPerspective.SetView({0, -30, 40}, {0, 0, 0});
        // UpdateCamera is given no control and works on this pointer, so it must be set before a
        // test runs and nulled before the member control dies.
        xSceneControl::current_cc = &control;
    }
    void TearDown() override {
        xSceneControl::current_cc = nullptr;
        xRender::cameraPerspective = saved;
        xSet::ResetAll();
        xHid::Clear();
        eEventLog::Enable(false);
        eEventLog::Clear();
        SceneFixture::TearDown();
    }
    // A reference into the live camera: to compare before and after, a test has to copy the value
    // first.
    static const Vec3& Origin() { return xRender::cameraPerspective.Origin(); }
    eCameraControl control;
    xRender::eCamera saved;
};

TEST_F(CameraMotionTest, ScrollMovesAlongTheScreenThenGlidesToRest) {
    // The axes are kept apart: the second call leaves the 1000 of the first in place, and one
    // update then uses up both.
    control.Scroll(1000.0f, 0.0f);
    control.Scroll(0.0f, 400.0f);
    EXPECT_EQ(control.PendingScrollX(), 1000);
    xSceneControl::UpdateCamera(0.5f);
    // offset x distance / 1000 a second: (1000, 400) x 50 / 1000 x 0.5 = 25 right, 10 down the screen.
    EXPECT_NEAR(Origin().x, 25.0f, 1e-3f);
    EXPECT_NEAR(Origin().y, -10.0f, 1e-3f);
    EXPECT_EQ(control.PendingScrollX(), 0);
    // Nothing pushes any more: it glides on, slower and slower.
    const float x0 = Origin().x;
    xSceneControl::UpdateCamera(0.1f);
    const float step1 = Origin().x - x0;
    xSceneControl::UpdateCamera(0.1f);
    const float step2 = Origin().x - x0 - step1;
    EXPECT_GT(step1, 0.0f);
    // Over equal steps of 0.1 s the second covers half the distance of the first.
    EXPECT_NEAR(step2, step1 * 0.5f, 1e-3f);
    // This drops what is left of the glide, so the next update must leave the origin exactly where
    // it was.
    control.MapMotion(0, nullptr);
    const Vec3 stopped = Origin();
    xSceneControl::UpdateCamera(0.1f);
    EXPECT_EQ(Origin(), stopped);
}

TEST_F(CameraMotionTest, ZoomAndTurnKeepToTheLimitsWhileClipped) {
    // The view starts 50 from its target (legs of 30 and 40). A large positive zoom comes nearer
    // and stops at 10, a negative one backs off and stops at 60.
    control.Zoom(100.0f);
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 10.0f, 1e-4f) << "cam_distanceMin";
    control.Zoom(-100.0f);
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 60.0f, 1e-4f) << "cam_distanceMax";
    // The yaw starts at pi/2, looking along +y, and takes the whole 0.5; the 5.0 asked of the view
    // angle is cut to 1.5.
    control.Rotate(0.5f, 5.0f);
    EXPECT_NEAR(xRender::cameraPerspective.ViewAngle(), 1.5f, 1e-5f) << "cam_viewAngleMax";
    EXPECT_NEAR(xRender::cameraPerspective.YawAngle(), static_cast<float>(M_PI / 2) + 0.5f, 1e-5f);
    static_cast<xSet::eBool*>(xSet::Find("cam_clip"))->Set(false);
    EXPECT_FALSE(control.ClipMotion());
    control.Zoom(-100.0f);
    // With clipping off the whole step counts: 60 + 100 = 160.
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 160.0f, 1e-3f);
}

TEST_F(CameraMotionTest, PlacementsSendTheViewChangeAndFollowingTracksAnEntity) {
    eEventLog::Clear();
    eEventLog::Enable(true);
    // Position moves the camera silently; the two calls after it bring exactly two log entries
    // between them.
    control.Position({5, 5, 0});
    EXPECT_TRUE(eEventLog::Entries().empty());
    control.SetCameraPosition({7, 8, 0});
    control.Move({9, 9, 0});
    ASSERT_EQ(eEventLog::Entries().size(), 2u);
    EXPECT_EQ(eEventLog::Entries()[0].id, xUi::EV_VIEW_CHANGED);
    EXPECT_EQ(control.Position(), (Vec3{9, 9, 0}));
    eEventLog::Enable(false);

    ASSERT_TRUE(Load("single_missions/sample"));
    xEntity::eEntity* hero = xScene::eScene::the->FindEntity(eEntityObjectId(2));
    control.Follow(hero);
    const Vec3 there{40, 40, 0};
    // The control is not told of the move. The next update puts the origin exactly on the entity,
    // with no glide.
    hero->SetPlacement(&there, nullptr);
    xSceneControl::UpdateCamera(0.016f);
    EXPECT_EQ(Origin(), there);
    // The control must let go of a deleted entity by the next update, and the camera stays at the
    // last place it followed to.
    xEntity::Delete(hero);
    xSceneControl::UpdateCamera(0.016f);
    EXPECT_EQ(control.Followed(), nullptr);
    EXPECT_EQ(Origin(), there);
}

TEST_F(CameraMotionTest, AutoliftingPutsTheOriginOnTheHighestGroundAround) {
    ASSERT_TRUE(Load("single_missions/sample"));  // a hill at (64, 64)
    control.Position({60, 60, 0});
    const float centre = xScene::LandAltitude(60, 60);
    // A radius of 5 takes in higher ground than the point itself; a radius of 0 leaves only the
    // point, so it equals LandAltitude.
    const float depth = control.AutoLifting().Depth({60, 60, 0}, 5.0f);
    EXPECT_GT(depth, centre) << "the hill rises towards (64, 64)";
    control.ApplyAutolifting();
    EXPECT_NEAR(Origin().z, depth, 1e-5f);
    EXPECT_EQ(control.AutoLifting().Depth({60, 60, 0}, 0.0f), centre);
}

TEST_F(CameraMotionTest, TheWheelZoomsTheCurrentControl) {
    auto* mouse = static_cast<xHid::eMouse*>(xHid::Add("dx_mouse"));
    // The wheel acts when the devices are updated: 120 comes 2 nearer, 50 to 48. Inverted, 240
    // backs off by 4, 48 to 52.
    mouse->Wheel(120);
    xHid::Update();
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 48.0f, 1e-4f);
    // A static flag outlives this test's control, so it goes back to false as soon as the input
    // has been handled.
    eCameraControl::invert_mouse_wheel = true;
    mouse->Wheel(240);
    xHid::Update();
    eCameraControl::invert_mouse_wheel = false;
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 52.0f, 1e-4f);
}

}  // namespace
