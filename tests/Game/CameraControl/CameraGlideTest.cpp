// A glide under way kept by a saved game: the block's round trip and what it refuses, a loaded
// game's camera that glides on to where the saved one went, and one that stands when its save had none.
#include "Game/CameraControl/CameraGlide.h"

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "Game/CameraControl/CameraSerializer.h"
#include "Game/CameraControl/ZQCameraControl.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "support/SdlRoundTrip.h"

namespace {

using CameraTest::CameraFixture;
using Game::CameraGlide;
using Game::CameraSerializer;
using Game::ZQCameraControl;

// Carries a glide through CameraSerializer in three steps: StoreTo takes it from the current
// control, LoadFrom only holds it, and Apply hands it with the camera to whichever control is
// current by then. Tests that store or apply therefore set current_cc first. Glides start with an
// event and move only when AdvanceGlide is called, so a test can stop one part way.
class CameraGlideTest : public CameraFixture {};

// Both helpers use the place of a saved game, the one that keeps a glide; a level's map is tried
// separately.
const auto STORE = [](CameraSerializer& s, xIo::xSdl::eWriter& w) { s.StoreTo(w, xScene::PLACE_STATE); };
const auto LOAD = [](CameraSerializer& s, xIo::xSdl::eReader& r) { s.LoadFrom(r, xScene::PLACE_STATE); };

TEST_F(CameraGlideTest, ALoadedGameGlidesOnToWhereTheSavedOneWent) {
    ZQCameraControl saved;
    xSceneControl::current_cc = &saved;
    const Vec3 from = xRender::cameraPerspective.Origin();
    // The offset is 100 units long and level, so only x and y change on the way.
    const Vec3 to = from + Vec3{60.0f, 80.0f, 0.0f};
    eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(to)).Send();
    // A short step leaves the glide under way with some time elapsed, so the round trip has more
    // than a fresh start to keep.
    saved.AdvanceGlide(0.125f);
    ASSERT_TRUE(saved.GlideActive());
    CameraSerializer original, fresh;
    std::string text;
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(original, fresh, STORE, LOAD, &text));
    EXPECT_LT(text.find("camera"), text.find("glide")) << "the camera's block stays first: " << text;
    ASSERT_TRUE(fresh.LoadedGlide());

    // A fresh process: another control, the camera where the save left it.
    const Vec3 at = xRender::cameraPerspective.Origin();
    // Moved away first, so finding the camera at its saved place again proves that Apply put it
    // there.
    xRender::cameraPerspective.Origin(Vec3{});
    ZQCameraControl loaded;
    xSceneControl::current_cc = &loaded;
    ASSERT_TRUE(fresh.Apply());
    EXPECT_EQ(xRender::cameraPerspective.Origin(), at);
    ASSERT_TRUE(loaded.GlideActive());
    // Copies, because the duration and the target are still needed after the glide has ended. The
    // fields are compared exactly: the text must not lose any precision.
    const CameraGlide a = *saved.Glide(), b = *loaded.Glide();
    EXPECT_EQ(b.from, a.from);
    EXPECT_EQ(b.to, a.to);
    EXPECT_EQ(b.elapsed, a.elapsed);
    EXPECT_EQ(b.duration, a.duration);
    // Some time has already elapsed, so a step of the whole duration goes past the end; the camera
    // must stop at the target and not overshoot it.
    loaded.AdvanceGlide(b.duration);
    EXPECT_FALSE(loaded.GlideActive());
    EXPECT_NEAR(xRender::cameraPerspective.Origin().x, to.x, 1e-3f);
    EXPECT_NEAR(xRender::cameraPerspective.Origin().y, to.y, 1e-3f);
}

TEST_F(CameraGlideTest, AStandingCameraOrALevelsMapKeepsNoGlide) {
    ZQCameraControl control;
    xSceneControl::current_cc = &control;
    CameraSerializer serializer;
    EXPECT_EQ(TestSupport::SdlStoreText(serializer, STORE).find("glide"), std::string::npos) << "no glide under way";
    eEvent(Game::Camera::EV_GLIDE_TO, new Game::Camera::GlideEventData(xRender::cameraPerspective.Origin() + Vec3{10.0f, 0.0f, 0.0f})).Send();
    ASSERT_TRUE(control.GlideActive());
    // The same glide is still under way here, so only the place decides that it is left out.
    const auto map = [](CameraSerializer& s, xIo::xSdl::eWriter& w) { s.StoreTo(w, xScene::PLACE_MAP); };
    EXPECT_EQ(TestSupport::SdlStoreText(serializer, map).find("glide"), std::string::npos) << "a level's map";
    // A save without the block (an older one, or a camera that stood): loaded over a game whose
    // camera glides, the loaded camera stands.
    auto reader = xIo::xSdl::eReader::FromText("{camera {pos 1.0 2.0 0.0}}", "/save/s/state.sav");
    CameraSerializer older;
    older.LoadFrom(reader, xScene::PLACE_STATE);
    EXPECT_FALSE(older.LoadedGlide());
    // Apply has to end the running glide as well as move the camera, or the next step would pull
    // the camera away from the loaded place.
    ASSERT_TRUE(older.Apply());
    EXPECT_FALSE(control.GlideActive()) << "the glide of the game before the load";
    EXPECT_EQ(xRender::cameraPerspective.Origin(), (Vec3{1.0f, 2.0f, 0.0f}));
}

TEST_F(CameraGlideTest, AGlideTheControlNeverMakesIsRefusedNamingTheFile) {
    const char* good = "{from 1.0 2.0 0.0}{to 3.0 4.0 0.0}";
    // The elapsed time must lie between 0 and a duration above 0. A nan needs a check of its own,
    // since it compares as neither below 0 nor above 2, and a coordinate must be finite too.
    for (const std::string& text : {std::string(good) + "{elapsed 0.5}",                      // no duration
                                   std::string(good) + "{elapsed 0.0}{duration 0.0}",        // no time
                                   std::string(good) + "{elapsed 2.5}{duration 2.0}",        // past its end
                                   std::string(good) + "{elapsed -0.5}{duration 2.0}",
                                   std::string(good) + "{elapsed nan}{duration 2.0}",
                                   std::string("{from 1.0 2.0 inf}{to 3.0 4.0 0.0}{elapsed 0.5}{duration 2.0}")}) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText("{glide " + text + "}", "/save/s/state.sav");
        CameraSerializer loaded;
        try {
            loaded.LoadFrom(reader, xScene::PLACE_STATE);
            // Reached only if the load threw nothing; the failure does not end the loop, so the
            // remaining texts are still tried.
            ADD_FAILURE() << "taken";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "/save/s/state.sav");
        }
    }
}

}  // namespace
