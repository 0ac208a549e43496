// The cut scenes' render layer and the curtain drawn through it: the opaque black sprite the layer
// makes and lets go with its device resources, and the fader's curtain drawn at its level.
#include "Game/CSS/CSSRenderLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSSFixture.h"
#include "Game/CSS/ScreenFader.h"
#include "engine/render/Context.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/script/Console.h"

namespace {

using CSSTest::CSSFixture;
using Game::Op_CSSRenderLayer;
using xRender::xSprite::eSprite;
using Strings = std::vector<std::string>;

// Runs whole frames and reads the draw log back as text to check the curtain's sprite and its
// drawing. A test adds the layer to a context of its own, sets a level on the shared fader, and
// compares the lines that Frame returns. The curtain's sprite exists only while a layer does, so
// without one in the context nothing is drawn at any level.
class CSSRenderLayerTest : public CSSFixture {
protected:
    void SetUp() override {
        CSSFixture::SetUp();
        xRender::eDrawLog::Get().Clear();
    }
    // One painted and rendered frame; the curtain's draw lines.
    Strings Frame(xRender::eContext& context) {
        // The log is shared and keeps growing, so it is cleared before painting and the lines
        // returned belong to this frame alone.
        xRender::eDrawLog::Get().Clear();
        xScene::eScene::the->Paint();
        context.Render();
        return xRender::eDrawLog::Get().LinesStartingWith("dev DrawPrimitive");
    }
    static Op_CSSRenderLayer* LayerOf(xRender::eContext& context) {
        xRender::eContext::eEntry* entry = context.Find(Op_CSSRenderLayer::NAME);
        return entry ? dynamic_cast<Op_CSSRenderLayer*>(entry->object.get()) : nullptr;
    }
};

TEST_F(CSSRenderLayerTest, TheLayerMakesAnOpaqueBlackCurtainAndLetsItGoWithItsResources) {
    // Counted before the context exists, so the checks below measure a difference and sprites
    // alive elsewhere do not matter.
    const int alive = eSprite::Alive();
    {
        // The inner block ends the context's life, and the layer's with it, before the last two
        // checks.
        xRender::eContext context;
        EXPECT_EQ(Op_CSSRenderLayer::CurtainSprite(), nullptr);
        context.Add(Op_CSSRenderLayer::NAME, xRender::OP_NONE);
        ASSERT_NE(LayerOf(context), nullptr) << "the name is registered with the renderer";
        const eSprite* curtain = Op_CSSRenderLayer::CurtainSprite();
        ASSERT_NE(curtain, nullptr);
        EXPECT_EQ(curtain->Width(), 2);
        EXPECT_EQ(curtain->Height(), 2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(curtain->Pixels()[i], 0xFF000000u) << "texel " << i;
        // The mask picks three bits; the lower two must be set and the highest clear.
        EXPECT_EQ(curtain->materialFlags & 0xE000u, 0x6000u);
        EXPECT_TRUE(curtain->spriteFlags & 0x40u);
        EXPECT_EQ(eSprite::Alive(), alive + 1);

        // One call both loses the device and brings it back. A count still one above the start
        // means the old sprite went and a new one came; keeping both would give two.
        xRender::screen.ResetDevice();
        EXPECT_NE(Op_CSSRenderLayer::CurtainSprite(), nullptr) << "made again when the device came back";
        EXPECT_EQ(eSprite::Alive(), alive + 1) << "the one from before the loss is gone";
    }
    EXPECT_EQ(Op_CSSRenderLayer::CurtainSprite(), nullptr);
    EXPECT_EQ(eSprite::Alive(), alive) << "the layer lets its curtain go when it goes";
}

TEST_F(CSSRenderLayerTest, TheCurtainIsDrawnAtTheFadersLevel) {
    Game::ScreenFader& fader = *Game::ScreenFader::Get();
    xRender::eContext context;
    EXPECT_TRUE(xConsole::ExecString("zqFadeIn 2.0"));
    // One second of a two second fade leaves the level at 0.5, and 0.5 * 255 = 127.5 is cut to the
    // 127 expected below.
    fader.Advance(1.0f);
    EXPECT_TRUE(Frame(context).empty()) << "no layer, no curtain sprite: nothing drawn";

    context.Add(Op_CSSRenderLayer::NAME, xRender::OP_NONE);
    EXPECT_EQ(Frame(context), (Strings{"dev DrawPrimitive pp_css_layer <sized> 1 visibility 127"})) << "half way: half black";
    EXPECT_TRUE(context.DefaultTarget());
    EXPECT_EQ(Frame(context).size(), 1u) << "one curtain a frame: a drawn one is not drawn again";

    struct Case {
        float alpha;
        Strings drawn;
    };
    // Levels are cut to whole steps of 255: 0.002 gives 0.51, so 0 and no draw, and 0.25 gives
    // 63.75, so 63. A full level is drawn without a visibility at all.
    for (const Case& c : {Case{0.0f, {}}, Case{0.002f, {}}, Case{0.25f, {"dev DrawPrimitive pp_css_layer <sized> 1 visibility 63"}},
                          Case{1.0f, {"dev DrawPrimitive pp_css_layer <sized> 1"}}}) {
        fader.Start(c.alpha, 1.0f, -1);
        EXPECT_EQ(Frame(context), c.drawn) << "alpha " << c.alpha;
    }
}

TEST_F(CSSRenderLayerTest, ASwitchedOffLayerHoldsOneCurtainAndDropsItWithTheSprite) {
    Game::ScreenFader& fader = *Game::ScreenFader::Get();
    xRender::eContext context;
    context.Add(Op_CSSRenderLayer::NAME, xRender::OP_NONE);
    ASSERT_TRUE(context.SwitchOff(Op_CSSRenderLayer::NAME, true));
    fader.Start(0.5f, 1.0f, -1);
    // Each frame offers a curtain that the switched off layer cannot draw; a layer that kept them
    // all would hold three.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Frame(context).empty());
    EXPECT_EQ(LayerOf(context)->Primitives().size(), 1u) << "undrawn frames do not pile up";
    // The waiting curtain occupies one quad of the shared mesh pool, which must come back once it
    // is dropped.
    EXPECT_EQ(xRender::AvailableMeshQuads(), xRender::MaxMeshQuads() - 1);

    xRender::screen.ResetDevice();
    EXPECT_TRUE(LayerOf(context)->Primitives().empty()) << "the curtain put in went with its sprite";
    // At level 0 no new curtain is put in, so a line drawn after switching on could only come from
    // a leftover one.
    fader.Start(0.0f, 1.0f, 0);
    context.SwitchOff(Op_CSSRenderLayer::NAME, false);
    EXPECT_TRUE(Frame(context).empty());
    EXPECT_EQ(xRender::AvailableMeshQuads(), xRender::MaxMeshQuads());
}

}  // namespace
