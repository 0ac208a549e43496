/*
 * Checks how GUI quads are collected into batches and handed to the engine. Draw calls put quads
 * into the cache, where a quad joins an earlier entry of its texture or opens a new one.
 * ProcessLayers turns the entries into primitives with meshes and scissor indexes, and Render
 * draws that layer and empties both. The steps have to run in this order and on the same layer.
 * The tests read entries, vertices and the device log to see the result.
 */
#include "Game/guiInterfacesImpl/RenderCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BackEndFixture.h"
#include "Game/guiInterfacesImpl/GuiRenderCacheOperations.h"
#include "engine/render/DrawLog.h"
#include "engine/render/OperationDescription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace {

using GuiBackEndTest::BackEndTest;
using testing::ElementsAre;

class RenderCacheTest : public BackEndTest {
protected:
    // White over the full texture keeps the draws alike, so texture, place and the clip set
    // beforehand decide whether two of them merge.
    void Draw(const char* texture, float left, float top, float right, float bottom) {
        Render().DrawTexture(Render().GetTexture(texture), GUI::Color::FromPacked(0xFFFFFFFF),
                             GUI::RectCorners::FullTexture(), GUI::RectCorners::Box(left, top, right, bottom), false);
    }
    void Clip(int x, int y, int w, int h) { Render().SetClipRect(GUI::ClipRect{x, y, w, h}); }

    xRender::GuiRenderCacheLayer layer;
};

TEST_F(RenderCacheTest, BatchesMergeAcrossEntriesTheyDoNotOverlapOnlyUnderANegativeClip) {
    // A negative width or height, either one is enough, lets the third quad pass back over the
    // label into the first button's entry, giving 2. With a zero or positive size the three stay
    // separate, although nothing overlaps.
    const struct {
        GUI::ClipRect clip;
        int entries;
    } cases[] = {
        {{0, 0, -1, 10}, 2},
        {{0, 0, 10, -1}, 2},
        {{0, 0, 0, 0}, 3},
        {{0, 0, 500, 500}, 3},
    };
    for (const auto& c : cases) {
        // Entries left from the previous case would be counted too.
        Cache().Clear();
        Render().SetClipRect(c.clip);
        Draw("textures/buttons.dds", 0, 0, 100, 20);    // a button
        Draw("fonts/test8.dds", 200, 0, 300, 20);       // a label beside it
        Draw("textures/buttons.dds", 0, 40, 100, 60);   // another button below
        EXPECT_EQ(c.entries, Cache().GetEntryCount()) << c.clip.width << "x" << c.clip.height;
    }
}

TEST_F(RenderCacheTest, OverlapKeepsTheDrawingOrder) {
    Clip(0, 0, -1, -1);
    // Touching rectangles do not overlap: the second button joins the first.
    Draw("textures/buttons.dds", 0, 0, 100, 20);
    Draw("textures/buttons.dds", 100, 0, 200, 20);
    EXPECT_EQ(1, Cache().GetEntryCount());
    // Overlapping ones of one texture go into two entries.
    Draw("textures/buttons.dds", 50, 10, 150, 30);
    EXPECT_EQ(2, Cache().GetEntryCount());
    // A batch over a label never joins the button entry older than the label.
    Draw("fonts/test8.dds", 300, 0, 400, 20);
    Draw("textures/frames.dds", 500, 0, 600, 20);
    // Going back from the newest entry, this quad misses the frame at 500 but overlaps the label
    // in 350..400 by 10..20. Joining an entry older than the label would draw the button under it,
    // so a fifth entry goes at the end.
    Draw("textures/buttons.dds", 350, 10, 450, 30);
    EXPECT_THAT(EntrySprites(), ElementsAre("/resource/interface/pansiel/textures/buttons.dds",
                                            "/resource/interface/pansiel/textures/buttons.dds",
                                            "/resource/interface/pansiel/fonts/test8.dds",
                                            "/resource/interface/pansiel/textures/frames.dds",
                                            "/resource/interface/pansiel/textures/buttons.dds"));
    EXPECT_EQ(2u, Cache().GetEntry(0).quads.size());
    // The bounds are the union of both quads, 0..100 and 100..200, and so cover what a later quad
    // must not overlap.
    EXPECT_EQ((Game::RenderCache::IRect{0, 0, 200, 20}), Cache().GetEntry(0).bounds);
}

TEST_F(RenderCacheTest, EachPrimitiveGetsTheScissorOfItsClipCutToTheScreen) {
    // A clip of size zero sets no scissor, and neither does the last one, which lies off the
    // screen; both get index -1. So four primitives share a list of only two rectangles.
    Clip(0, 0, 0, 0);
    Draw("textures/buttons.dds", 0, 0, 10, 10);
    Clip(10, 20, 100, 50);
    Draw("textures/buttons.dds", 20, 30, 40, 40);
    Clip(1000, 700, 100, 100);
    Draw("textures/buttons.dds", 1000, 700, 1010, 710);
    Clip(2000, 0, 10, 10);
    Draw("textures/buttons.dds", 0, 0, 10, 10);

    Cache().ProcessLayers(layer);
    ASSERT_EQ(4u, layer.Primitives().size());
    ASSERT_EQ(2, Cache().GetScissorCount());
    EXPECT_EQ((Game::RenderCache::IRect{10, 20, 110, 70}), Cache().GetScissor(0));
    // 1000 + 100 and 700 + 100 reach past the screen and are cut to 1024 and 768.
    EXPECT_EQ((Game::RenderCache::IRect{1000, 700, 1024, 768}), Cache().GetScissor(1));
    std::vector<int> indexes;
    for (int i = 0; i < Cache().GetScissorIndexCount(); ++i) indexes.push_back(Cache().GetScissorIndex(i));
    EXPECT_THAT(indexes, ElementsAre(-1, 0, 1, -1));

    xRender::eDrawLog::Get().Clear();
    Cache().Render(layer);
    // The cache stores edges but the device gets position and size: 10, 20, 110, 70 becomes 10 20
    // 100 50. The scissor test is switched off when a primitive without a scissor follows one that
    // had it, so nothing comes before the first draw.
    EXPECT_THAT(xRender::eDrawLog::Get().LinesStartingWith("dev"),
                ElementsAre("dev BeginScene",
                            "dev DrawPrimitive sprite.gui_batching /resource/interface/pansiel/textures/buttons.dds 1",
                            "dev SetScissorRect 10 20 100 50", "dev SetScissorTest on",
                            "dev DrawPrimitive sprite.gui_batching /resource/interface/pansiel/textures/buttons.dds 1",
                            "dev SetScissorRect 1000 700 24 68", "dev SetScissorTest on",
                            "dev DrawPrimitive sprite.gui_batching /resource/interface/pansiel/textures/buttons.dds 1",
                            "dev SetScissorTest off",
                            "dev DrawPrimitive sprite.gui_batching /resource/interface/pansiel/textures/buttons.dds 1",
                            "dev EndScene"));
    EXPECT_EQ(0, Cache().GetEntryCount());
    EXPECT_TRUE(layer.Primitives().empty());
}

TEST_F(RenderCacheTest, QuadsBecomeVerticesWithHalfAPixelOffAndATexelOffTheFarEdges) {
    // On the screen both edges move by half a pixel: 10 becomes 9.5 and 30 becomes 29.5. In the
    // texture only the far edge moves, from 1 to 0.75, which is one texel if the texture is four
    // across.
    Render().DrawTexture(Render().GetTexture("textures/frames.dds"), GUI::Color::FromPacked(0xFF112233),
                         GUI::RectCorners::Box(0, 0, 1, 1), GUI::RectCorners::Box(10, 20, 30, 40), false);
    Cache().ProcessLayers(layer);
    ASSERT_EQ(1u, layer.Primitives().size());
    const auto& vertices = layer.Primitives()[0]->Mesh()->Vertices();
    ASSERT_EQ(4u, vertices.size());
    struct V {
        float x, y, u, v;
    };
    // Vertices are compared by index: the left side from top to bottom, then the right side.
    const V expected[4] = {{9.5f, 19.5f, 0.0f, 0.0f},
                           {9.5f, 39.5f, 0.0f, 0.75f},
                           {29.5f, 19.5f, 0.75f, 0.0f},
                           {29.5f, 39.5f, 0.75f, 0.75f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(expected[i].x, vertices[i].x) << i;
        EXPECT_FLOAT_EQ(expected[i].y, vertices[i].y) << i;
        EXPECT_FLOAT_EQ(expected[i].u, vertices[i].u) << i;
        EXPECT_FLOAT_EQ(expected[i].v, vertices[i].v) << i;
        EXPECT_EQ(0xFF112233u, vertices[i].color);
        EXPECT_FLOAT_EQ(1.0f, vertices[i].weight);
    }
}

TEST_F(RenderCacheTest, WhileTheConsoleShowsEveryVertexIsFaint) {
    Cache().SetConsoleShown(true);
    Render().DrawRect(GUI::RectCorners::Box(0, 0, 5, 5), GUI::Color::FromPacked(0xFFA0B0C0));
    Cache().ProcessLayers(layer);
    // Only the alpha byte changes, from FF to 40. at(0) throws if no primitive was made, so the
    // loop cannot pass on an empty layer.
    for (const auto& vertex : layer.Primitives().at(0)->Mesh()->Vertices()) EXPECT_EQ(0x40A0B0C0u, vertex.color);
}

TEST_F(RenderCacheTest, ARefusedMeshSkipsTheRestOfTheFrameAndRenderStaysInStep) {
    // Three textures make three entries of one quad each, so the first takes the only free quad
    // and the refusal hits the second. The second and third are the two left out.
    Draw("textures/buttons.dds", 0, 0, 10, 10);
    Draw("fonts/test8.dds", 20, 0, 30, 10);
    Draw("textures/frames.dds", 40, 0, 50, 10);
    // The engine has room for one quad only when the second entry asks.
    auto held = xRender::AllocateMesh(xRender::AvailableMeshQuads() - 1);
    ASSERT_NE(nullptr, held);
    Cache().ProcessLayers(layer);
    EXPECT_THAT(console.Lines(), ElementsAre("Warning: Skip render layer gui from 2 : count 2"));
    EXPECT_EQ(1u, layer.Primitives().size());
    held.reset();
    // One primitive now stands against three entries, and Render has to cope with that without
    // raising a box.
    Cache().Render(layer);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RenderCacheTest, BatchesMustNotNest) {
    Render().BeginBatch(nullptr, {}, GUI::RectCorners::Box(0, 0, 1, 1), false);
    Render().BeginBatch(nullptr, {}, GUI::RectCorners::Box(0, 0, 1, 1), false);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_THAT(boxes.Boxes()[0].text, testing::HasSubstr("ctx.isUsed == false"));
    // One EndBatch closes the batch although BeginBatch ran twice: the state is a flag, not a
    // depth. The quad after it finds no open batch and raises the second box.
    Render().EndBatch();
    Render().AppendQuad(GUI::Quad{});
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_THAT(boxes.Boxes()[1].text, testing::HasSubstr("ctx.isUsed == true"));
}

TEST_F(RenderCacheTest, TheEngineOperationsDriveTheCurrentCache) {
    Game::RenderCache* cache = &Cache();
    EXPECT_EQ(cache, Game::RenderCache::Current());
    // Operations are looked up by name, so registration comes first. The draw log shows GUI
    // primitives under the first of these names.
    Game::RegisterGuiRenderCacheOperations();
    const auto* description = xRender::FindOperation("sprite.gui_batching");
    ASSERT_NE(nullptr, description);
    EXPECT_TRUE(description->HasOption(xRender::OPF_2D));
    EXPECT_TRUE(description->HasOption(xRender::OPF_HAZE_OFF));
    EXPECT_NE(nullptr, xRender::FindOperation("sprite.gui_cache"));
}

}  // namespace
