// An off-screen render into the common target, as the save screenshot takes one: the switches in
// force while the scene paints and the context renders, what the draw log records, the target
// holding the clear colour afterwards, and the picture written as a 256 x 256 DXT1 file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/RegisterCore.h"
#include "engine/core/SetRegistry.h"
#include "engine/platform/DdsReader.h"
#include "engine/platform/DdsWriter.h"
#include "engine/render/Camera.h"
#include "engine/render/Context.h"
#include "engine/render/DrawLog.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/Target.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

using namespace xRender;

// A scene extender that notes the switches in force whenever the scene paints.
class PaintWatch : public xScene::eExtender {
public:
    static eIR_Info info;
    const eIR_Info& E_StaticInfo() const override { return info; }
    void Paint() override { seen.push_back({paintTargets, haze}); }
    static inline std::vector<std::pair<int, bool>> seen;
};
xScene::eExtender::eIR_Info PaintWatch::info;

class OffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        xScene::eExtender::ResetRegistry();
        xScene::eExtender::RegisterStaticInfo(PaintWatch::info, {-1, "paint_watch", [] { return static_cast<xScene::eExtender*>(new PaintWatch); }, nullptr, 1});
        xScene::eManager empty(1);
        ASSERT_TRUE(empty.Process());
        RegisterRender();
        xSet::ResetAll();
        ResetSwitches();
        PaintWatch::seen.clear();
        eDrawLog::Get().Clear();
        cameraPerspective.SetView({10.0f, -20.0f, 30.0f}, {10.0f, 5.0f, 0.0f});
    }
    void TearDown() override {
        xScene::Close();
        xScene::eExtender::ResetRegistry();
        ResetSwitches();
        xSet::ResetAll();
    }
};

// The layers of the render in their order: switched off, or switched as the main context has them.
struct OffscreenLayer {
    eOperationId id;
    bool off;
};
const OffscreenLayer kOffscreenLayers[] = {
    {L_SHADOWCASTER, true}, {L_WATER_REFLECTION, true}, {eOperationId("fogofwar"), true}, {eOperationId("clear"), false},
    {L_BACKGROUND, false},   {L_OPAQUE, false},          {L_OPAQUE_BIASED, false},         {L_GROUND, false},
    {L_ENTITY, false},       {L_ONGROUNDSTATIC, false},  {L_GROUNDDECAL, false},           {L_ONGROUNDDYNAMIC, false},
    {L_SHADOW, true},        {L_WATERSCISSOR, true},     {L_WATER, false},                 {L_ALPHA, true},
    {L_ALPHAZWRITE, true},   {eOperationId("halo"), true}, {L_DEBUG, true},                {L_INFO, true},
    {eOperationId("pp_bloom"), true}, {eOperationId("pp_motion_blur"), true}, {L_DIALOG, true},
};

TEST_F(OffscreenRenderTest, TheTargetKeepsTheClearColourAndTheSwitchesComeBack) {
    eContext main;
    main.AddDefaults();
    main.SwitchOff(L_WATER, true);
    xShadow::type = xShadow::CROSS_FILTER_SHADOWMAP;
    xSet::eBool* culling = CullingEnabled();
    ASSERT_NE(culling, nullptr);
    ASSERT_TRUE(culling->Get());
    const Vec3 eye = cameraPerspective.Position();

    {
        // The render: culling, haze and shadows off, the scene painting into a target.
        eContext context("snapshot");
        const bool cullingWas = culling->Get();
        const int shadowWas = xShadow::type;
        const bool hazeWas = haze;
        culling->Set(false);
        xShadow::type = xShadow::NONE;
        haze = false;
        paintTargets = 4;
        for (const OffscreenLayer& layer : kOffscreenLayers) {
            context.Add(layer.id, OP_NONE);
            context.SwitchOff(layer.id, layer.off || main.SwitchedOff(layer.id));
        }
        eTarget& target = eTarget::Common();
        context.SetTarget(&target.Surface(0), &target.DepthSurface());
        context.SetViewport(target.Viewport());
        context.SetClearColor(0xFF214184u);
        eContext::Push(&context);
        xScene::eScene::the->Paint();
        context.Render();
        context.Clear();
        eContext::Pop();
        culling->Set(cullingWas);
        xShadow::type = shadowWas;
        haze = hazeWas;
        paintTargets = 0;
    }

    EXPECT_EQ(PaintWatch::seen, (std::vector<std::pair<int, bool>>{{4, false}}));
    EXPECT_EQ(paintTargets, 0);
    EXPECT_TRUE(haze);
    EXPECT_TRUE(culling->Get());
    EXPECT_EQ(xShadow::type, xShadow::CROSS_FILTER_SHADOWMAP);
    EXPECT_EQ(cameraPerspective.Position(), eye);

    const std::vector<std::string> expected = {
        "context snapshot",
        "target 256x256 viewport 0 0 256 256 haze 0 paint_targets 4 shadow 0 culling 0 camera 10.0 -20.0 30.0 10.0 5.0 0.0",
        "op clear", "op background", "op opaque", "op opaque_biased", "op ground", "op entity", "op ongroundstatic",
        "op grounddecal", "op ongrounddynamic",
    };
    EXPECT_EQ(eDrawLog::Get().Lines(), expected);

    // The context is gone; the target holds what the clear left, and so does the picture saved.
    eSurface& surface = eTarget::Common().Surface(0);
    ASSERT_EQ(surface.Width(), 256);
    EXPECT_EQ(surface.Pixel(0, 0), 0xFF214184u);
    EXPECT_EQ(surface.Pixel(255, 255), 0xFF214184u);
    EXPECT_EQ(eTarget::Common().DepthSurface().Pixel(7, 9), eTarget::FAR_DEPTH);

    xPlatform::eImage picture = surface.Image();
    for (uint32_t& pixel : picture.pixels) pixel |= 0xFF000000u;
    TestSupport::TempFolder folder;
    std::string error;
    ASSERT_TRUE(xPlatform::SaveDds(folder / "sshot.dds", picture, xPlatform::eDdsFormat::DXT1, error)) << error;
    const std::string bytes = TestSupport::TempFolder::Read(folder / "sshot.dds");
    ASSERT_EQ(bytes.size(), 32896u);
    xPlatform::eImage back;
    ASSERT_TRUE(xPlatform::ReadDds(std::vector<uint8_t>(bytes.begin(), bytes.end()), "sshot.dds", back, error)) << error;
    EXPECT_EQ(back.pixels, picture.pixels);
}

TEST_F(OffscreenRenderTest, AContextWithoutATargetClearsNothing) {
    eContext main;
    main.AddDefaults();
    eSurface surface(4, 4);
    surface.Fill(0xFF00FF00u);
    main.Render();
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF00FF00u);
    EXPECT_TRUE(eDrawLog::Get().LinesStartingWith("target").empty());

    // A clear switched off leaves the target as it was.
    main.SetTarget(&surface);
    main.SwitchOff(eOperationId("clear"), true);
    main.Render();
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF00FF00u);
    main.SwitchOff(eOperationId("clear"), false);
    main.Render();
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF000000u);
}

}  // namespace
