// The strategy camera: the tilt tied to the distance, the default view, the skip after a restored
// camera, the map glide, and the choice of control by "cam_type".
#include "Game/CameraControl/ZQCameraControl.h"

#include <gtest/gtest.h>

#include <memory>

#include "CameraFixture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/CameraControl/WASDCameraControl.h"
#include "engine/core/DebugCapture.h"

namespace {

using CameraTest::CameraFixture;
using Game::ZQCameraControl;

class ZQCameraControlTest : public CameraFixture {};

TEST_F(ZQCameraControlTest, TheDefaultViewTilts69DegreesAt80PercentOfTheRange) {
    ZQCameraControl camera;
    // The default position ends with a nudge of 0.001 radians, which makes the engine take the view.
    EXPECT_NEAR(xRender::cameraPerspective.ViewAngle(), 69.0f / Degrees(1.0f) + 0.001f, 1e-5f);
    camera.ViewReset();
    EXPECT_NEAR(Degrees(xRender::cameraPerspective.ViewAngle()), 69.0f, 1e-3f);
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 50.0f, 1e-4f) << "10 + 0.8 x (60 - 10)";
    EXPECT_FLOAT_EQ(camera.Alpha(), 0.5f);
}

TEST_F(ZQCameraControlTest, AZoomPastTheLimitsIsClampedAndTheTiltKeepsItsAlpha) {
    SetFloat("cam_viewAngleMinA", 5.0f);
    SetFloat("cam_viewAngleMinB", 25.0f);
    SetFloat("cam_viewAngleMaxA", 65.0f);
    SetFloat("cam_viewAngleMaxB", 85.0f);
    ZQCameraControl camera;
    camera.ViewReset();
    xRender::eCamera& view = xRender::cameraPerspective;
    EXPECT_NEAR(Degrees(view.ViewAngle()), 63.0f, 1e-3f);
    camera.Zoom(-1000.0f);  // far beyond the largest distance
    EXPECT_FLOAT_EQ(view.Distance(), 60.0f);
    view.ViewAngle(camera.TiltLimits(view.ViewAngle(), view.Distance()));
    EXPECT_NEAR(Degrees(view.ViewAngle()), 75.0f, 1e-3f) << "65 + 0.5 x (85 - 65)";
    EXPECT_FLOAT_EQ(camera.Alpha(), 0.5f);
}

TEST_F(ZQCameraControlTest, MinBBelowMinAWarnsAndFixesTheTilt) {
    ZQCameraControl camera;
    SetFloat("cam_viewAngleMinA", 20.0f);
    SetFloat("cam_viewAngleMinB", 10.0f);
    xDebug::eCapture reports;
    xRender::eCamera& view = xRender::cameraPerspective;
    const float angle = camera.TiltLimits(view.ViewAngle(), 10.0f);
    ASSERT_FALSE(reports.Warnings().empty());
    EXPECT_EQ(reports.Warnings()[0].text, "zq camera: viewA > viewB");
    EXPECT_EQ(reports.Warnings()[0].file, "CameraControl\\ZQCameraControl");
    EXPECT_NEAR(Degrees(angle), 10.0f, 1e-3f) << "at the smallest distance the tilt is viewB";
}

TEST_F(ZQCameraControlTest, ARestoredCameraMakesTheDefaultViewOnlyAddHalfADegree) {
    ZQCameraControl camera;
    xRender::cameraPerspective.ViewAngle(0.5f);
    xRender::cameraPerspective.Distance(30.0f);
    eEvent(Game::Camera::EV_SKIP_DEFAULT_VIEW).Send();
    camera.SetDefaultCameraPosition(nullptr);
    EXPECT_NEAR(xRender::cameraPerspective.ViewAngle(), 0.5f + 0.008726646f, 1e-6f);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 30.0f);
    EXPECT_FALSE(camera.SkipNextDefault());
    camera.SetDefaultCameraPosition(nullptr);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 50.0f) << "the next call resets again";
}

TEST_F(ZQCameraControlTest, APoint1000AwayGlidesFiveSeconds) {
    ZQCameraControl camera;
    const Vec3 from = xRender::cameraPerspective.Origin();
    const Vec3 to = from + Vec3{600.0f, 800.0f, 0.0f};
    eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(to)).Send();
    ASSERT_TRUE(camera.GlideActive());
    EXPECT_FLOAT_EQ(camera.GlideDuration(), 5.0f);
    camera.AdvanceGlide(2.5f);
    EXPECT_NEAR((xRender::cameraPerspective.Origin() - (from + Vec3{300.0f, 400.0f, 0.0f})).Length(), 0.0f, 1e-2f);
    camera.AdvanceGlide(2.6f);
    EXPECT_FALSE(camera.GlideActive());
    EXPECT_NEAR(xRender::cameraPerspective.Origin().x, to.x, 1e-3f);
    EXPECT_NEAR(xRender::cameraPerspective.Origin().y, to.y, 1e-3f);

    eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(xRender::cameraPerspective.Origin())).Send();
    EXPECT_FALSE(camera.GlideActive()) << "no way to go: no glide";
}

TEST_F(ZQCameraControlTest, CamTypeChoosesTheControl) {
    struct Case {
        const char* type;
        bool strategy;
    };
    for (const Case& c : {Case{"ZQ", true}, Case{"zq", true}, Case{"", true}, Case{"WASD", false}, Case{"fly", false}}) {
        xSet::Find("cam_type")->SetText(c.type);
        std::unique_ptr<xSceneControl::eCameraControl> made(Game::CreateCameraControl("default"));
        EXPECT_EQ(dynamic_cast<ZQCameraControl*>(made.get()) != nullptr, c.strategy) << '"' << c.type << '"';
        EXPECT_EQ(dynamic_cast<Game::WASDCameraControl*>(made.get()) != nullptr, !c.strategy) << '"' << c.type << '"';
    }
}

TEST_F(ZQCameraControlTest, TheCurrentControlFallsBackToTheDefaultOne) {
    EXPECT_EQ(Game::GetCurrentCameraControl(), nullptr);
    ZQCameraControl fallback;
    Game::WASDCameraControl current;
    xSceneControl::default_cc = &fallback;
    EXPECT_EQ(Game::GetCurrentCameraControl(), &fallback);
    EXPECT_EQ(Game::GetZQCameraControl(), &fallback);
    xSceneControl::current_cc = &current;
    EXPECT_EQ(Game::GetCurrentCameraControl(), &current);
    EXPECT_EQ(Game::GetZQCameraControl(), nullptr);
    xSceneControl::default_cc = nullptr;
}

}  // namespace
