/*
 * Checks how the render back end finds, creates, draws and releases textures. A path is first
 * reduced to a key, and each lookup goes through that key, so different spellings reach one
 * texture. Draw calls do not paint at once: they add quads to entries of the render cache, which
 * the tests read back by sprite, vertex and colour. The fixture supplies a fresh back end for each
 * test and turns fatal errors into exceptions.
 */
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BackEndFixture.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Texture.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_TextureStorage.h"
#include "Game/guiInterfacesImpl/TextureKey.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace {

using GuiBackEndTest::BackEndTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(GuiTextureKey, KeepsTheLastFolderAndTheFileName) {
    // Only the last folder and the file name survive, in lower case and with a backslash between
    // them. "/button.dds" has an empty last folder and so keeps its separator, which makes its key
    // differ from that of plain "button.dds".
    const struct {
        const char* path;
        const char* key;
    } cases[] = {
        {"interface\\textures\\button.dds", "textures\\button.dds"},
        {"textures/button.dds", "textures\\button.dds"},
        {"/Resource/Interface//Pansiel/Textures/Frames.DDS", "textures\\frames.dds"},
        {"button.dds", "button.dds"},
        {"/button.dds", "\\button.dds"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, Game::GuiTextureKey(c.path)) << c.path;
}

TEST_F(BackEndTest, StartsFromTheTextureFilesLyingDirectlyInThePlatformsFolders) {
    auto& render = Render();
    EXPECT_EQ(3u, render.GetTextureCount());
    for (const char* name : {"Textures/buttons.dds", "TEXTURES/FRAMES.DDS", "Fonts/test8.dds"})
        EXPECT_NE(nullptr, render.FindTexture(name)) << name;
    // Below the texture folder, so not collected: it is the cache's own white texture.
    EXPECT_EQ(nullptr, render.FindTexture("system/_gui_white.dds"));

    auto* frames = render.FindTexture("textures/frames.dds");
    EXPECT_EQ("/resource/interface/pansiel/textures/frames.dds", frames->GetName());
    // Collecting a file registers only its name; the size stays 0 until Load reads the image.
    EXPECT_EQ(0, frames->GetWidth());
    frames->Load();
    EXPECT_EQ(4, frames->GetWidth());
    EXPECT_EQ(4, frames->GetHeight());
}

TEST_F(BackEndTest, WithoutARenderDeviceNoTextureIsCollected) {
    // The back end is reset before the device goes, so the Render() call below builds a new one
    // that finds no device. It then collects nothing and raises no error box.
    Game::GUI_ZOR_Render::ResetForTests();
    xRender::screen.Release();
    EXPECT_EQ(0u, Render().GetTextureCount());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(BackEndTest, ANameOutsideTheFoldersGetsItsTextureOnDemandOnce) {
    auto* first = Render().GetTexture("/texture/gui_frame.dds");
    ASSERT_NE(nullptr, first);
    // Three textures were collected at the start and this one is the fourth. The other spelling
    // below has the same key, so it gives the same pointer.
    EXPECT_EQ(4u, Render().GetTextureCount());
    EXPECT_EQ(first, Render().GetTexture("texture\\GUI_FRAME.dds"));
    EXPECT_EQ(first, Render().LoadTexture("/texture/gui_frame.dds"));
}

TEST_F(BackEndTest, TwoFilesOfOneKeyAreFatal) {
    // The inner handler checks the text and throws again, so that EXPECT_THROW still sees the
    // exception. The path shares the key textures\frames.dds with the sample's own file but has
    // another full name, which is what makes it fatal.
    EXPECT_THROW(
        {
            try {
                Render().NeedLoadTexture("/other/textures/frames.dds");
            } catch (const TestSupport::FatalBoxThrown& fatal) {
                EXPECT_STREQ("GUI: Duplicate texture key found: '/other/textures/frames.dds', key=textures\\frames.dds",
                             fatal.what());
                throw;
            }
        },
        TestSupport::FatalBoxThrown);
}

TEST_F(BackEndTest, AMissingSpriteIsDrawnWithTheCheckerAndReportedOnce) {
    auto* texture = Render().GetTexture("missing/nothing.dds");
    // Two boxes, from x 0 to 10 and from 20 to 30. Both use the checker sprite, so they share one
    // cache entry, and the second draw must not repeat the report.
    for (int i = 0; i < 2; ++i)
        Render().DrawTexture(texture, GUI::Color::FromPacked(0xFFFFFFFF), GUI::RectCorners::FullTexture(),
                             GUI::RectCorners::Box(20.0f * i, 0, 20.0f * i + 10, 10), false);
    EXPECT_THAT(EntrySprites(), ElementsAre(Game::GUI_ZOR_Texture::kCheckerSprite));
    std::vector<std::string> reports;
    for (const auto& line : console.Lines())
        if (line.find("GUI Sprite") != std::string::npos) reports.push_back(line);
    EXPECT_THAT(reports, ElementsAre("ERROR: GUI Sprite 'missing/nothing.dds' not found - call GUI designer!"));
    EXPECT_EQ(0, texture->GetWidth());
}

TEST_F(BackEndTest, FilteredDrawingUsesTheFilteredSprite) {
    auto* texture = Render().GetTexture("textures/frames.dds");
    Render().DrawTexture(texture, {}, GUI::RectCorners::FullTexture(), GUI::RectCorners::Box(0, 0, 4, 4), true);
    Render().DrawTexture(texture, {}, GUI::RectCorners::FullTexture(), GUI::RectCorners::Box(0, 0, 4, 4), false);
    // The same texture and box give two entries, because filtered and unfiltered drawing use
    // different sprites. The order of the calls is the order of the entries.
    ASSERT_EQ(2, Cache().GetEntryCount());
    EXPECT_EQ(0x80u, Cache().GetEntry(0).sprite->materialFlags & 0x80u);
    EXPECT_EQ(0u, Cache().GetEntry(1).sprite->materialFlags & 0x80u);
}

TEST_F(BackEndTest, ANullTextureDrawsThePlainColourWithTheWhiteTexture) {
    Render().DrawRect(GUI::RectCorners::Box(1, 2, 3, 4), GUI::Color::FromPacked(0x80102030));
    ASSERT_EQ(1, Cache().GetEntryCount());
    const auto& entry = Cache().GetEntry(0);
    EXPECT_EQ(Game::RenderCache::kWhiteTexture, entry.sprite->Name());
    ASSERT_EQ(1u, entry.quads.size());
    for (const auto& vertex : entry.quads[0].vertices) EXPECT_EQ(0x80102030u, vertex.colour);
}

TEST_F(BackEndTest, ARectangleOutlineRunsRoundTheTruncatedCorners) {
    Render().DrawRectOutline(GUI::RectCorners::Box(10.7f, 20.2f, 30.9f, 40.5f), GUI::Color::FromPacked(0xFF00FF00));
    std::vector<std::pair<float, float>> starts, ends;
    for (int i = 0; i < Cache().GetEntryCount(); ++i)
        for (const auto& quad : Cache().GetEntry(i).quads) {
            // Vertices 0 and 1 of an edge's quad are its start and end. All entries are walked, so
            // the test does not depend on how the four edges are batched.
            starts.emplace_back(quad.vertices[0].x, quad.vertices[0].y);
            ends.emplace_back(quad.vertices[1].x, quad.vertices[1].y);
        }
    using P = std::pair<float, float>;
    // The corners 10.7, 20.2, 30.9 and 40.5 are cut to 10, 20, 30 and 40, not rounded. Each edge
    // starts where the one before it ended, and the last returns to (10, 20).
    EXPECT_THAT(starts, ElementsAre(P{10, 20}, P{30, 20}, P{30, 40}, P{10, 40}));
    EXPECT_THAT(ends, ElementsAre(P{30, 20}, P{30, 40}, P{10, 40}, P{10, 20}));
}

TEST_F(BackEndTest, ALineIsOnePixelWideAndALineOfNoLengthDrawsNothing) {
    // Two equal points give no direction from which to work out the width, so no quad is added.
    Render().BuildLineQuad({0, 0}, {0, 0}, {});
    EXPECT_EQ(0, Cache().GetEntryCount());
    Render().BuildLineQuad({5, 5}, {5, 15}, GUI::Color::FromPacked(0xFFFFFFFF));
    ASSERT_EQ(1, Cache().GetEntryCount());
    const auto& quad = Cache().GetEntry(0).quads.at(0);
    // The line runs down x = 5 from y = 5 to 15. Vertices 2 and 3 form its other side, one pixel
    // away at x = 4, with vertex 2 beside the end point.
    EXPECT_FLOAT_EQ(4.0f, quad.vertices[2].x);
    EXPECT_FLOAT_EQ(15.0f, quad.vertices[2].y);
    EXPECT_FLOAT_EQ(4.0f, quad.vertices[3].x);
}

TEST_F(BackEndTest, ReleasingAnUnknownTextureLeavesTheCacheAlone) {
    Render().DrawRect(GUI::RectCorners::Box(0, 0, 1, 1), {});
    EXPECT_FALSE(Render().ReleaseTexture("textures/none.dds"));
    EXPECT_EQ(1, Cache().GetEntryCount());
    // The queued quad uses the white texture, not frames.dds, and is dropped all the same:
    // releasing a known texture empties the whole cache.
    EXPECT_TRUE(Render().ReleaseTexture("interface\\textures\\frames.dds"));
    EXPECT_EQ(0, Cache().GetEntryCount());
    EXPECT_EQ(nullptr, Render().FindTexture("textures/frames.dds"));
}

TEST_F(BackEndTest, ATextureFromPixelsHasItsSizeAndPixelsAtOnce) {
    const uint32_t pixels[6] = {1, 2, 3, 4, 5, 6};
    auto* texture = Render().CreateTexture("fonts/page0", GUI::ImageData{3, 2, pixels});
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(3, texture->GetWidth());
    EXPECT_EQ(2, texture->GetHeight());
    auto* sprite = static_cast<Game::GUI_ZOR_Texture*>(texture)->GetSprite();
    // Three by two makes six pixels, so index 5 is the last one and proves that the whole image
    // was copied.
    EXPECT_EQ(6u, sprite->Pixels()[5]);
    EXPECT_EQ(sprite, Game::GUI_ZOR_TextureStorage::GetSprite("fonts/page0").first);
    EXPECT_EQ(nullptr, Game::GUI_ZOR_TextureStorage::GetSprite("fonts/page0").second);

    // The other slash gives the same key, and the texture returned here is the one the key finds
    // from now on.
    auto* again = Render().CreateTexture("fonts\\page0", GUI::ImageData{1, 1, pixels});
    EXPECT_EQ(again, Render().FindTexture("fonts/page0"));
    EXPECT_EQ(nullptr, Render().CreateTexture("bad", GUI::ImageData{0, 0, pixels}));
}

TEST_F(BackEndTest, TheScreenSizeComesFromTheEngineScreen) {
    const GUI::ScreenInfo* info = Render().GetScreenSize();
    EXPECT_EQ(1024, info->width);
    EXPECT_EQ(768, info->height);
    EXPECT_EQ(1, info->windowed);
}

TEST_F(BackEndTest, AfterReleasingItsResourcesTheFrameDoesNothing) {
    // From here on the cache pointer is null, so the test must not use Cache(), which dereferences
    // it. The frame and the draw call below have to cope with that themselves.
    Render().ReleaseResources();
    EXPECT_EQ(nullptr, Render().GetRenderCache());
    Render().RenderFrame();
    Render().DrawRect(GUI::RectCorners::Box(0, 0, 1, 1), {});
    EXPECT_EQ(0u, Render().GetTextureCount());
}

}  // namespace
