// The renderer's presentation records: lights and their event, entity painters with the
// render-information override, surfaces and the box-filtered copy, the fog maps and their render
// areas, the device reset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/SetRegistry.h"
#include "engine/render/DrawLog.h"
#include "engine/render/EntityPaint.h"
#include "engine/render/Fog.h"
#include "engine/render/Light.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/Surface.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"
#include "engine/scene/PaintEntity.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

// Exercises the renderer's global presentation state: lights, entity painters, surfaces, the two
// fog maps and the screen device. The results are read back from three places: the ids in the
// event log, the lines of the draw log and single texels. SetUp builds the scene fixture first,
// then resets lights and fog, and clears both logs last, so that a test sees only the events it
// causes itself. Tests that need entities or a clipper load the sample mission on top of that.
std::vector<int> LoggedIds() {
    std::vector<int> ids;
    for (const auto& entry : eEventLog::Entries()) ids.push_back(entry.id);
    return ids;
}

class RenderPresentationTest : public SceneTest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        xRender::RegisterRender();
        xRender::xLight::Reset();
        xRender::xFog::Reset();
        xRender::eDrawLog::Get().Clear();
        eEventLog::Clear();
        eEventLog::Enable(true);
    }
    void TearDown() override {
        xSet::ResetAll();
        xRender::xFog::Reset();
        SceneFixture::TearDown();
    }
};

TEST_F(RenderPresentationTest, OnlyAChangeOfLightTwoSendsTheLightEvent) {
    using xRender::xLight::eColor;
    // An index with no light behind it gives null, so a caller with a computed index has to check
    // the result.
    ASSERT_EQ(xRender::xLight::Get(4), nullptr);
    xRender::xLight::Get(0)->Color(eColor{1, 0, 0, 1});
    EXPECT_TRUE(LoggedIds().empty()) << "light 0 is the highlight: no event";
    xRender::xLight::Get(2)->Color(eColor{0.5f, 0.5f, 0.5f, 1});
    // The same colour again: the setter compares with the colour it holds, so this call adds no
    // second event.
    xRender::xLight::Get(2)->Color(eColor{0.5f, 0.5f, 0.5f, 1});
    EXPECT_EQ(LoggedIds(), (std::vector<int>{xRender::xLight::EV_LIGHTS_CHANGED})) << "once, for the change only";
    EXPECT_EQ(xRender::xLight::Get(2)->Color(), (eColor{0.5f, 0.5f, 0.5f, 1}));
}

// Marks the entity of one id as the highlight does.
class Marker : public xScene::ePaintEntity {
public:
    explicit Marker(unsigned id) : m_id(id) {}
    void OnPaint(xEntity::eEntity& entity) override {
        painted.push_back(entity.Id().Value());
        // Changes one word of the global override and never puts it back; restoring it is left to
        // PaintEntity.
        if (entity.Id().Value() == m_id) xView::ri_override.words[2] = 0;
    }
    std::vector<unsigned> painted;

private:
    unsigned m_id;
};

TEST_F(RenderPresentationTest, PaintersMarkOnlyTheirEntity) {
    ASSERT_TRUE(Load("single_missions/sample"));
    // Constructing the painter is enough to enlist it, and destroying it takes it off the list
    // again, which the check on All() after the reset confirms. No separate registration call is
    // needed.
    auto marker = std::make_unique<Marker>(2);
    // The marked entity stands in the middle on purpose: entity 3 is logged without "ri", which
    // shows that the zero written for entity 2 did not carry over.
    for (const unsigned id : {1u, 2u, 3u}) xRender::PaintEntity(*xScene::eScene::the->FindEntity(eEntityObjectId(id)));
    EXPECT_EQ(marker->painted, (std::vector<unsigned>{1, 2, 3}));
    EXPECT_EQ(xRender::eDrawLog::Get().Lines(),
              (std::vector<std::string>{"entity 1", "entity 2 ri ffffffff ffffffff 00000000 ffffffff", "entity 3"}))
        << "the override is reset before each entity";
    marker.reset();
    EXPECT_TRUE(xScene::ePaintEntity::All().empty());
}

TEST_F(RenderPresentationTest, SurfacesCopyEqualSizesAndBoxFilterHalves) {
    xRender::eSurface big(4, 4, {3, 65});
    xRender::eSurface half(2, 2);
    xRender::eSurface odd(3, 3);
    EXPECT_EQ(big.Format(), (xRender::eSurfaceFormat{3, 65}));
    // A chequerboard, so every 2 x 2 block holds two texels of FFFFFFFF and two of 0. Each channel
    // then averages (255 + 255) / 4 = 127.5, which rounds up to 128, or 80 in hex.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) big.SetPixel(x, y, (x + y) % 2 ? 0xFFFFFFFFu : 0u);
    big.SetPixel(9, 9, 1);  // outside: nothing
    EXPECT_EQ(big.Pixel(9, 9), 0u);
    EXPECT_TRUE(xRender::LoadSurfaceFromSurface(half, big, xRender::FILTER_BOX));
    EXPECT_EQ(half.Pixel(0, 0), 0x80808080u) << "the mean of two open and two fogged texels, rounded up";
    EXPECT_FALSE(xRender::LoadSurfaceFromSurface(odd, big, xRender::FILTER_BOX)) << "4 is no multiple of 3";
    EXPECT_FALSE(xRender::LoadSurfaceFromSurface(half, big, xRender::FILTER_NONE)) << "only the box filter scales";
    // A size with a zero side is refused by the return value.
    EXPECT_FALSE(xRender::eSurface().Create(0, 5));
}

TEST_F(RenderPresentationTest, FogMapsFollowTheSizeAndOpenTheRenderAreas) {
    ASSERT_EQ(xRender::xFog::VideoMemoryFogmap()->Width(), 512);
    xRender::xFog::MapSize()->Set(256);
    // The log holds a single event, although both the system and the video map change size.
    EXPECT_EQ(LoggedIds(), (std::vector<int>{13054})) << "the maps are made anew";
    EXPECT_EQ(xRender::xFog::SystemMemoryFogmap()->Width(), 256);
    EXPECT_EQ(xRender::xFog::VideoMemoryFogmap()->Height(), 256);

    ASSERT_TRUE(Load("single_missions/sample"));  // the clipper spans 0..64: 4 texels a unit
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    xScene::xFog::eAreaCircle circle({32, 32, 0}, 2);
    // At 4 texels a unit the centre (32, 32) falls at texel 128, and a radius of 2 reaches 8
    // texels from it.
    fog->AddArea(&circle);
    xRender::xFog::PaintRenderAreas();
    const xRender::eSurface& map = *xRender::xFog::VideoMemoryFogmap();
    EXPECT_EQ(map.Pixel(128, 128), 0u) << "the fog is off: nothing opens";
    fog->Enabled(true);
    xRender::xFog::PaintRenderAreas();
    EXPECT_EQ(map.Pixel(128, 128), 0xFFFFFFFFu);
    // Texel 140 has its centre at 140.5 / 4 = 35.125, so it lies 3.125 units from the circle's
    // centre and outside the radius of 2.
    EXPECT_EQ(map.Pixel(128, 140), 0u) << "3 units away";
    // Accumulative: moving the circle leaves the old place open until the map is cleared.
    circle.Position({10, 10, 0});
    // The fog was given the circle's address, so the new position takes effect at the next paint
    // without adding the area again: 10 units times 4 is texel 40.
    xRender::xFog::PaintRenderAreas();
    EXPECT_EQ(map.Pixel(128, 128), 0xFFFFFFFFu);
    EXPECT_EQ(map.Pixel(40, 40), 0xFFFFFFFFu);
    xRender::xFog::ClearAccumulativeFogmap();
    EXPECT_EQ(map.Pixel(40, 40), 0u);
    // The system map restores the video one.
    xRender::xFog::SystemMemoryFogmap()->SetPixel(3, 4, 0xFFFFFFFFu);
    xRender::xFog::ForceRestoreFogmapFromSystemMemory();
    EXPECT_EQ(map.Pixel(3, 4), 0xFFFFFFFFu);
    // The circle is a local object and the fog works with its address, so it has to be removed
    // before it goes out of scope.
    fog->RemoveArea(&circle);
}

// A circle opens exactly the texels whose centres lie in it, whatever its place and size: at the
// map's edges and beyond them, smaller than a texel, its rim through texel centres, over the whole
// map. Each case against the test of every texel of a cleared map.
TEST_F(RenderPresentationTest, AFogCircleOpensExactlyTheTexelsWhoseCentresItHolds) {
    xRender::xFog::MapSize()->Set(256);
    ASSERT_TRUE(Load("single_missions/sample"));  // the clipper spans 0..64: 4 texels a unit
    const xScene::eClipper* clipper = xScene::ClipperCommon();
    ASSERT_NE(clipper, nullptr);
    // Taken after the size is set, because setting it makes the maps anew.
    const xRender::eSurface& map = *xRender::xFog::VideoMemoryFogmap();
    // World units per texel: 64 / 256 = 0.25, so texel i has its centre at (i + 0.5) * 0.25 from
    // the clipper's edge.
    const float tx = (clipper->X1() - clipper->X0()) / 256.0f;
    const float ty = (clipper->Y1() - clipper->Y0()) / 256.0f;
    struct Case {
        Vec3 centre;
        float radius;
    };
    // The values are picked for their relation to the 0.25 grid. (12.125, 45.125) is the centre of
    // texel (48, 180): radius 0.125 opens that texel alone, while 0.5 passes exactly through
    // centres two texels away. (20, 20) is a corner between texels, so radius 1e-6 opens none. The
    // circle at (70, 70) lies off the map, yet its radius of 9 still reaches the corner at (64,
    // 64).
    const Case cases[] = {
        {{32.0f, 32.0f, 0.0f}, 2.0f},       {{32.1f, 31.93f, 0.0f}, 7.77f},  {{0.0f, 0.0f, 0.0f}, 3.0f},
        {{63.9f, 10.0f, 0.0f}, 5.5f},       {{-2.0f, 30.0f, 0.0f}, 3.0f},    {{70.0f, 70.0f, 0.0f}, 9.0f},
        {{-20.0f, 30.0f, 0.0f}, 3.0f},      {{12.3f, 45.6f, 0.0f}, 0.1f},    {{12.125f, 45.125f, 0.0f}, 0.125f},
        {{12.125f, 45.125f, 0.0f}, 0.5f},   {{20.0f, 20.0f, 0.0f}, 1e-6f},   {{32.0f, 32.0f, 0.0f}, 1000.0f},
        {{33.37f, 17.0f, 0.0f}, 16.0f},
    };
    for (const Case& c : cases) {
        xRender::xFog::ClearAccumulativeFogmap();
        xRender::xFog::OpenCircle(c.centre, c.radius);
        int wrong = 0;
        int open = 0;
        for (int j = 0; j < 256; ++j) {
            const float dy = clipper->Y0() + (static_cast<float>(j) + 0.5f) * ty - c.centre.y;
            for (int i = 0; i < 256; ++i) {
                const float dx = clipper->X0() + (static_cast<float>(i) + 0.5f) * tx - c.centre.x;
                // The rim belongs to the circle, hence "<=". OpenCircle has to agree with this
                // even where a centre lies exactly on the rim.
                const bool inside = dx * dx + dy * dy <= c.radius * c.radius;
                open += inside ? 1 : 0;
                // Counts errors both ways: a texel opened outside the circle and one left closed
                // inside it.
                wrong += (map.Pixel(i, j) == 0xFFFFFFFFu) != inside ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "centre " << c.centre.x << " " << c.centre.y << ", radius " << c.radius << " (" << open
                            << " texels inside)";
    }
    // A centre that is not a number and an infinite radius only have to return; the map is cleared
    // after them, so the last check concerns the negative radius alone. That one needs its own
    // refusal, since (-1) squared is 1 and a test on squares would open texel (12, 12).
    xRender::xFog::OpenCircle({std::nanf(""), 3.0f, 0.0f}, 2.0f);
    xRender::xFog::OpenCircle({3.0f, 3.0f, 0.0f}, std::numeric_limits<float>::infinity());
    xRender::xFog::ClearAccumulativeFogmap();
    xRender::xFog::OpenCircle({3.0f, 3.0f, 0.0f}, -1.0f);
    EXPECT_EQ(map.Pixel(12, 12), 0u) << "no circle of no size";
}

TEST_F(RenderPresentationTest, ADeviceResetSendsReleasedLostRestoredInOrder) {
    // The exact list fixes the order as well as the ids, so a listener can rely on the release
    // coming first and the restoration last.
    xRender::screen.ResetDevice();
    EXPECT_EQ(LoggedIds(), (std::vector<int>{11016, 11020, 11019}));
    EXPECT_TRUE(xRender::screen.DeviceExists());
    xRender::screen.Reset();
}

}  // namespace
