// The strategy camera: the tilt tied to the distance, the default view, the skip after a restored
// camera, the map glide, and the choice of control by "cam_type".
#include "Game/CameraControl/ZQCameraControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CameraFixture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CurrentCameraControl.h"
#include "Game/CameraControl/WASDCameraControl.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"

namespace {

using CameraTest::CameraFixture;
using Game::ZQCameraControl;

class ZQCameraControlTest : public CameraFixture {};

TEST_F(ZQCameraControlTest, TheDefaultViewTilts69DegreesAt80PercentOfTheRange) {
    ZQCameraControl camera;
    // The default position ends with a nudge of 0.001 radians, which makes the engine take the view.
    EXPECT_NEAR(xRender::cameraPerspective.ViewAngle(), 69.0f / Degrees(1.0f) + 0.001f, 1e-5f);
    // ViewReset sets the default view without the nudge: 0.001 radians are about 0.057 degrees,
    // which the tolerance of 0.001 degrees on the next line would not let through.
    camera.ViewReset();
    EXPECT_NEAR(Degrees(xRender::cameraPerspective.ViewAngle()), 69.0f, 1e-3f);
    EXPECT_NEAR(xRender::cameraPerspective.Distance(), 50.0f, 1e-4f) << "10 + 0.8 x (60 - 10)";
    EXPECT_FLOAT_EQ(camera.Alpha(), 0.5f);
}

TEST_F(ZQCameraControlTest, AZoomPastTheLimitsIsClampedAndTheTiltKeepsItsAlpha) {
    // The A and B limits are the ends of the tilt range at the smallest and at the largest
    // distance: 5 to 25 degrees near, 65 to 85 far. Alpha 0.5 takes the middle of each, 15 and 75,
    // and the default view at 80 percent of the way gives 15 + 0.8 x (75 - 15) = 63.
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
    // TiltLimits returns the tilt that belongs to the distance, and the test writes it into the
    // view. The old 63 degrees go in and 75 come out, because alpha is kept and the angle is not.
    view.ViewAngle(camera.TiltLimits(view.ViewAngle(), view.Distance()));
    EXPECT_NEAR(Degrees(view.ViewAngle()), 75.0f, 1e-3f) << "65 + 0.5 x (85 - 65)";
    EXPECT_FLOAT_EQ(camera.Alpha(), 0.5f);
}

TEST_F(ZQCameraControlTest, MinBBelowMinAWarnsAndFixesTheTilt) {
    ZQCameraControl camera;
    // The limits change after the camera was built, and the call below still follows them. 20
    // above 10 is the wrong order, which TiltLimits reports and then settles by using the B value.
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
    // The camera has to exist before the event is sent, as the event reaches it without being
    // handed the object. The skip it sets lasts for one call of SetDefaultCameraPosition, which
    // clears it.
    eEvent(Game::Camera::EV_SKIP_DEFAULT_VIEW).Send();
    camera.SetDefaultCameraPosition(nullptr);
    // Half a degree is 0.5 x pi / 180 = 0.008726646 radians.
    EXPECT_NEAR(xRender::cameraPerspective.ViewAngle(), 0.5f + 0.008726646f, 1e-6f);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 30.0f);
    EXPECT_FALSE(camera.SkipNextDefault());
    camera.SetDefaultCameraPosition(nullptr);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 50.0f) << "the next call resets again";
}

// The default view of an entity with a skeleton: from the first door bone, depth first, of the
// entity's upgrade level (0 for these entities), turned by acos(|dy| / |d|) towards the entity.
TEST_F(ZQCameraControlTest, TheDefaultViewLooksFromTheDoorOfTheCurrentLevel) {
    struct Case {
        const char* what;
        const char* skeleton;  // empty: no skeleton
        Vec3 origin;           // relative to the entity
        float yaw;             // NAN: the yaw is left as it was
    };
    // For the door at (6, 8) the distance is 10, so the yaw is acos(8 / 10), about 0.6435;
    // straight below it is acos(10 / 10) = 0. In the third case the search enters "wing" first,
    // passes its level 1 door and takes the one at (0, -4) before it gets to the one at (9, 9).
    const Case cases[] = {
        {"a door straight below", R"({bone "root" {bone "door_p" {at 0 -10.0 0}}})", {0, -10, 0}, 0.0f},
        {"a door to the side", R"({bone "root" {bone "door_p" {at 6.0 8.0 0}}})", {6, 8, 0}, std::acos(0.8f)},
        {"the level 1 door is passed over, the first level 0 door depth first is taken",
         R"({bone "root" {bone "wing" {bone "door_p_l1" {at 3.0 0 0}} {bone "door_p" {at 0 -4.0 0}}} {bone "door_p" {at 9.0 9.0 0}}})",
         {0, -4, 0}, 0.0f},
        {"only a level 1 door", R"({bone "root" {bone "door_p_l1" {at 3.0 0 0}}})", {0, 0, 0}, NAN},
        {"no door bone", R"({bone "root" {bone "top" {at 0 0 5.0}}})", {0, 0, 0}, NAN},
        {"no skeleton", "", {0, 0, 0}, NAN},
        {"a door on the entity's own position gives no heading", R"({bone "root" {bone "door_p"}})", {0, 0, 0}, NAN},
    };
    // Definitions and extenders are registered globally, so what another test installed is dropped
    // first, and the same two resets at the end drop the houses of this one.
    xEntity::xRaw::ResetDefinitions();
    xEntity::ResetExtenderRegistry();
    xEntity::eWorld world;
    xEntity::eWorld::SetCurrent(&world);
    ZQCameraControl camera;
    const Vec3 at{100.0f, 200.0f, 0.0f};
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "house" + std::to_string(n++);
        const std::string text = *c.skeleton ? std::string("{skeleton ") + c.skeleton + "}" : std::string();
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        ASSERT_NE(xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader), nullptr) << c.what;
        xEntity::eEntity* house = xEntity::eSpawn(xEntity::xRaw::eId(id)).Position(at).World(&world);
        ASSERT_NE(house, nullptr) << c.what;
        // A yaw of 1 tells the cases that leave it alone from a door straight below, whose yaw is
        // 0.
        xRender::cameraPerspective.YawAngle(1.0f);
        camera.SetDefaultCameraPosition(house);
        const Vec3 origin = xRender::cameraPerspective.Origin() - at;
        EXPECT_NEAR(origin.x, c.origin.x, 1e-4f) << c.what;
        EXPECT_NEAR(origin.y, c.origin.y, 1e-4f) << c.what;
        // The default position ends with a turn of 0.001 radians.
        EXPECT_NEAR(xRender::cameraPerspective.YawAngle(), (std::isnan(c.yaw) ? 1.0f : c.yaw) + 0.001f, 1e-5f) << c.what;
    }
    // The world is a local object, so the global pointer to it has to be cleared before it goes.
    xEntity::eWorld::SetCurrent(nullptr);
    xEntity::xRaw::ResetDefinitions();
    xEntity::ResetExtenderRegistry();
}

TEST_F(ZQCameraControlTest, APoint1000AwayGlidesFiveSeconds) {
    ZQCameraControl camera;
    const Vec3 from = xRender::cameraPerspective.Origin();
    // (600, 800) has the length 1000, and 5 seconds for it make 200 units a second. After half the
    // time the view is half the way along, at (300, 400).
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
    // The strategy camera is chosen for "ZQ" in upper or lower case and for an empty text; the
    // other two texts give the WASD control.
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
    // The current control hides the default one. GetZQCameraControl gives null here although the
    // default is a ZQCameraControl, as it looks at the control in force and does not search on.
    xSceneControl::current_cc = &current;
    EXPECT_EQ(Game::GetCurrentCameraControl(), &current);
    EXPECT_EQ(Game::GetZQCameraControl(), nullptr);
    xSceneControl::default_cc = nullptr;
}

}  // namespace
