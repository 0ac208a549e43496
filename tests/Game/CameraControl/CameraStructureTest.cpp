// The camera's saved block: its round trip, a block with only some keys, a malformed value, and
// putting it back on the camera (the strategy control then keeps it).
#include "Game/CameraControl/CameraStructure.h"

#include <gtest/gtest.h>

#include "CameraFixture.h"
#include "Game/CameraControl/CameraEvents.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace {

using CameraTest::CameraFixture;
using Game::CameraStructure;

// Takes the camera's block through its two uses: as text, where Store and Load write and read bare
// keys, and on the camera, where FromCamera fills a structure and ApplyToCamera puts it back on
// the shared perspective camera and sends events. The fixture restores that camera afterwards.
class CameraStructureTest : public CameraFixture {};

TEST_F(CameraStructureTest, TheBlockPassesStoreLoadStore) {
    CameraStructure original;
    // Each field gets a different value, so two keys swapped in the block would show.
    original.position = {1.5f, -2.25f, 3.0f};
    original.fov = 0.7f;
    original.maxHeight = 80.0f;
    original.minHeight = 5.0f;
    original.distance = 42.0f;
    original.view = 1.1f;
    original.yaw = -0.3f;
    CameraStructure fresh;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](CameraStructure& c, xIo::xSdl::eWriter& w) { c.Store(w); },
        [](CameraStructure& c, xIo::xSdl::eReader& r) { c.Load(r); }, &text));
    EXPECT_LT(text.find("pos"), text.find("yaw")) << text;
    EXPECT_FLOAT_EQ(fresh.distance, 42.0f);
}

TEST_F(CameraStructureTest, MissingKeysStayZeroAndUnknownOnesArePassedOver) {
    // The keys are out of their stored order, and the unknown one has three values; all of them
    // must be skipped or "pos" after it would be misread.
    auto reader = xIo::xSdl::eReader::FromText("{yaw 0.5}{colour 1 2 3}{pos 1.0 2.0 3.0}", "/map/x/x.mi");
    CameraStructure loaded;
    loaded.Load(reader);
    EXPECT_FLOAT_EQ(loaded.yaw, 0.5f);
    EXPECT_EQ(loaded.position, (Vec3{1.0f, 2.0f, 3.0f}));
    for (float value : {loaded.fov, loaded.maxHeight, loaded.minHeight, loaded.distance, loaded.view}) EXPECT_EQ(value, 0.0f);
}

// A value that is no number, or a place or an angle beyond any world, is refused naming the file.
TEST_F(CameraStructureTest, ANonNumberOrAnAbsurdOneIsRefusedNamingTheFile) {
    // Only the first is not finite. The others are finite but far too large, 0x7fffffff being
    // 2147483647, so a check for finite numbers alone would let them in.
    for (const char* text : {"{distance inf}", "{yaw 0x7fffffff}", "{pos -2147483648.0 0.0 0.0}", "{view -3.4e38}"}) {
        SCOPED_TRACE(text);
        auto reader = xIo::xSdl::eReader::FromText(text, "/map/x/x.mi");
        CameraStructure loaded;
        try {
            loaded.Load(reader);
            ADD_FAILURE() << "taken";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "/map/x/x.mi");
            EXPECT_EQ(error.Line(), 1);
        }
    }
}

TEST_F(CameraStructureTest, PuttingItBackStopsFollowingAndAsksToKeepIt) {
    CameraTest::EventRecorder events{Game::Camera::EV_LOOK_AT, Game::Camera::EV_SKIP_DEFAULT_VIEW};
    // Starts from the camera as it is, so the fields left unset below keep usable values instead
    // of zeros.
    CameraStructure view = CameraStructure::FromCamera();
    view.position = {10.0f, 20.0f, 0.0f};
    view.distance = 33.0f;
    view.ApplyToCamera();
    EXPECT_EQ(xRender::cameraPerspective.Origin(), view.position);
    EXPECT_FLOAT_EQ(xRender::cameraPerspective.Distance(), 33.0f);
    // The order counts: the look-at event comes first, and the request to skip the default view
    // follows it.
    EXPECT_EQ(events.received, (std::vector<int>{Game::Camera::EV_LOOK_AT, Game::Camera::EV_SKIP_DEFAULT_VIEW}));
}

}  // namespace
