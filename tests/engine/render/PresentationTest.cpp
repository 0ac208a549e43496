// The renderer's presentation records: lights and their event, entity painters with the
// render-information override, surfaces and the box-filtered copy, the fog maps and their render
// areas, the device reset.
#include <gtest/gtest.h>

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
#include "engine/scene/Fog.h"
#include "engine/scene/PaintEntity.h"
#include "engine/scene/SceneTestSupport.h"

namespace {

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
    ASSERT_EQ(xRender::xLight::Get(4), nullptr);
    xRender::xLight::Get(0)->Color(eColor{1, 0, 0, 1});
    EXPECT_TRUE(LoggedIds().empty()) << "light 0 is the highlight: no event";
    xRender::xLight::Get(2)->Color(eColor{0.5f, 0.5f, 0.5f, 1});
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
        if (entity.Id().Value() == m_id) xView::ri_override.words[2] = 0;
    }
    std::vector<unsigned> painted;

private:
    unsigned m_id;
};

TEST_F(RenderPresentationTest, PaintersMarkOnlyTheirEntity) {
    ASSERT_TRUE(Load("single_missions/sample"));
    auto marker = std::make_unique<Marker>(2);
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
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) big.SetPixel(x, y, (x + y) % 2 ? 0xFFFFFFFFu : 0u);
    big.SetPixel(9, 9, 1);  // outside: nothing
    EXPECT_EQ(big.Pixel(9, 9), 0u);
    EXPECT_TRUE(xRender::LoadSurfaceFromSurface(half, big, xRender::FILTER_BOX));
    EXPECT_EQ(half.Pixel(0, 0), 0x80808080u) << "the mean of two open and two fogged texels, rounded up";
    EXPECT_FALSE(xRender::LoadSurfaceFromSurface(odd, big, xRender::FILTER_BOX)) << "4 is no multiple of 3";
    EXPECT_FALSE(xRender::LoadSurfaceFromSurface(half, big, xRender::FILTER_NONE)) << "only the box filter scales";
    EXPECT_FALSE(xRender::eSurface().Create(0, 5));
}

TEST_F(RenderPresentationTest, FogMapsFollowTheSizeAndOpenTheRenderAreas) {
    ASSERT_EQ(xRender::xFog::VideoMemoryFogmap()->Width(), 512);
    xRender::xFog::MapSize()->Set(256);
    EXPECT_EQ(LoggedIds(), (std::vector<int>{13054})) << "the maps are made anew";
    EXPECT_EQ(xRender::xFog::SystemMemoryFogmap()->Width(), 256);
    EXPECT_EQ(xRender::xFog::VideoMemoryFogmap()->Height(), 256);

    ASSERT_TRUE(Load("single_missions/sample"));  // the clipper spans 0..64: 4 texels a unit
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    xScene::xFog::eAreaCircle circle({32, 32, 0}, 2);
    fog->AddArea(&circle);
    xRender::xFog::PaintRenderAreas();
    const xRender::eSurface& map = *xRender::xFog::VideoMemoryFogmap();
    EXPECT_EQ(map.Pixel(128, 128), 0u) << "the fog is off: nothing opens";
    fog->Enabled(true);
    xRender::xFog::PaintRenderAreas();
    EXPECT_EQ(map.Pixel(128, 128), 0xFFFFFFFFu);
    EXPECT_EQ(map.Pixel(128, 140), 0u) << "3 units away";
    // Accumulative: moving the circle leaves the old place open until the map is cleared.
    circle.Position({10, 10, 0});
    xRender::xFog::PaintRenderAreas();
    EXPECT_EQ(map.Pixel(128, 128), 0xFFFFFFFFu);
    EXPECT_EQ(map.Pixel(40, 40), 0xFFFFFFFFu);
    xRender::xFog::ClearAccumulativeFogmap();
    EXPECT_EQ(map.Pixel(40, 40), 0u);
    // The system map restores the video one.
    xRender::xFog::SystemMemoryFogmap()->SetPixel(3, 4, 0xFFFFFFFFu);
    xRender::xFog::ForceRestoreFogmapFromSystemMemory();
    EXPECT_EQ(map.Pixel(3, 4), 0xFFFFFFFFu);
    fog->RemoveArea(&circle);
}

TEST_F(RenderPresentationTest, ADeviceResetSendsReleasedLostRestoredInOrder) {
    xRender::screen.ResetDevice();
    EXPECT_EQ(LoggedIds(), (std::vector<int>{11016, 11020, 11019}));
    EXPECT_TRUE(xRender::screen.DeviceExists());
    xRender::screen.Reset();
}

}  // namespace
