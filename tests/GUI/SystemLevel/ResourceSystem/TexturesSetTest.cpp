/*
 * Checks the layout and drawing of texture sets, grids of cells whose columns and rows share out
 * the size they are given. A test takes a set from the sample or loads a small one from XML built
 * by the helpers, sizes it, and draws it. Drawing lays out the quads, so GetQuads is read after
 * Draw, and the recording render interface then shows how the quads were grouped into batches. The
 * last tests cover documents that are refused or that replace an existing set.
 */
#include "GUI/SystemLevel/ResourceSystem/TexturesSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/ResourceFixture.h"
#include "GUI/SystemLevel/ResourceSystem/GUITexturesManager.h"
#include "GUI/SystemLevel/ResourceSystem/TextureResourceManager.h"
#include "GUI/SystemLevel/ResourceSystem/TexturesSetManager.h"

namespace {

using GUI::RectCorners;
using GUI::TexturesSet;
using GUI::TexturesSetManager;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps just the current pixel size of each column or row, in their order, so that ElementsAre can
// compare the whole line at once.
std::vector<int> Currents(const std::vector<TexturesSet::Track>& tracks) {
    std::vector<int> sizes;
    for (const TexturesSet::Track& track : tracks) sizes.push_back(track.current);
    return sizes;
}

class TextureSets : public GuiTest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        ASSERT_TRUE(LoadSample());
        // Batches are counted from zero in the tests, so nothing recorded while loading may
        // remain.
        render.Clear();
    }

    // Loads a sets document of one set and answers the set.
    TexturesSet* LoadOne(const std::string& name, const std::string& setXml) {
        // The same file name is used each time; a second call overwrites the first document, so
        // each load sees exactly one set. The name passed in must be upper-case, because sets are
        // stored that way whatever the XML says.
        provider.Put(Root("one_set.xml"), "<TextureSets>" + setXml + "</TextureSets>");
        // Null stands both for a refused document and for a set not found, so callers check the
        // pointer before using it.
        if (!TexturesSetManager::Instance().LoadTexturesSetsFromXMLFile(Root("one_set.xml"), &provider)) return nullptr;
        return TexturesSetManager::Instance().Find(name);
    }

    // Builds a Row or Column node. The coefficient is passed as text, so that it reaches the XML
    // exactly as the test wrote it.
    static std::string Track(const char* kind, int size, bool autosize, const char* coef) {
        // Rows carry a height and columns a width. The kind is turned into a string first, since
        // comparing two char pointers would compare addresses.
        const char* sizeName = std::string(kind) == "Row" ? "height" : "width";
        return std::string("<") + kind + " " + sizeName + "=\"" + std::to_string(size) + "\" autosize=\"" +
               (autosize ? "true" : "false") + "\" autocoef=\"" + coef + "\"/>";
    }
    // By default a cell is drawn once, unfiltered and unmirrored; the tests name just what
    // differs.
    static std::string Cell(int tuv, const char* stretch = "STM_SIMPLE", bool filtering = false) {
        return "<Cell tuv=\"" + std::to_string(tuv) + "\" mirror=\"MF_NONE\" stretch=\"" + stretch +
               "\" filtering=\"" + (filtering ? "true" : "false") + "\"/>";
    }
};

TEST_F(TextureSets, GrowingAFrameGrowsOnlyItsMiddleColumnAndRow) {
    TexturesSet* frame = TexturesSetManager::Instance().Find("FRAME");
    ASSERT_NE(nullptr, frame);
    // The minimum is the sum of the tracks' own sizes, 8 + 16 + 8 in each direction.
    EXPECT_EQ((GUI::Size{32, 32}), frame->GetMinimumSize());
    frame->SetSize({72, 52});
    EXPECT_EQ((GUI::Size{72, 52}), frame->GetSize());
    // The width grows by 72 - 32 = 40, all of it given to the middle column: 16 + 40 = 56. The
    // height grows by 20, so the middle row becomes 36.
    EXPECT_THAT(Currents(frame->GetColumns()), ElementsAre(8, 56, 8));
    EXPECT_THAT(Currents(frame->GetRows()), ElementsAre(8, 36, 8));

    ASSERT_TRUE(frame->Draw({100, 200}, 0xFFFFFFFF));
    const auto& quads = frame->GetQuads();
    // Quads lie row by row from the top left, so in this grid of three by three index 4 is the
    // middle cell and index 8 the bottom right corner.
    ASSERT_EQ(9u, quads.size());
    // Corners keep their 8 pixels; the middle cell spans the growth.
    EXPECT_EQ(RectCorners::Box(100, 200, 108, 208), quads[0].rect);
    EXPECT_EQ(RectCorners::Box(108, 208, 164, 244), quads[4].rect);
    EXPECT_EQ(RectCorners::Box(164, 244, 172, 252), quads[8].rect);
    // Stretching changes the rectangle on screen but not the part of the texture shown, which
    // keeps its half-pixel inset.
    EXPECT_EQ(RectCorners::Box(8.5f / 32, 8.5f / 32, 24.5f / 32, 24.5f / 32), quads[4].uv);

    // Below the minimum: the minimum.
    frame->SetSize({10, 10});
    EXPECT_EQ((GUI::Size{32, 32}), frame->GetSize());
    EXPECT_THAT(Currents(frame->GetColumns()), ElementsAre(8, 16, 8));
}

TEST_F(TextureSets, SharesThatTruncateLoseAPixel) {
    TexturesSet* set = LoadOne("HALVES", "<Texture name=\"halves\" file=\"Frames\"><Structure>" +
                                             Track("Row", 8, false, "0") + Track("Column", 10, true, "0.5") +
                                             Track("Column", 10, true, "0.5") + "</Structure><Cells>" + Cell(0) +
                                             Cell(1) + "</Cells></Texture>");
    ASSERT_NE(nullptr, set);
    set->SetSize({27, 8});
    // There are 27 - 20 = 7 pixels to share, and half of that, 3.5, is cut to 3 for each column.
    // The columns cover 26 pixels.
    EXPECT_THAT(Currents(set->GetColumns()), ElementsAre(13, 13));
    // The size reported is the one asked for, not the 26 pixels the columns add up to.
    EXPECT_EQ(27, set->GetSize().width);
}

TEST_F(TextureSets, ATiledCellRepeatsItsTileAndCutsTheLastOne) {
    TexturesSet* strip = TexturesSetManager::Instance().Find("TILED_STRIP");
    ASSERT_NE(nullptr, strip);
    strip->SetSize({100, 32});
    ASSERT_TRUE(strip->Draw({0, 0}, 0xFFFFFFFF));
    const auto& quads = strip->GetQuads();
    // 100 pixels hold three whole tiles of 32 and a rest of 4, which makes a fourth, cut tile.
    ASSERT_EQ(4u, quads.size());
    const float left = 0.5f / 64, right = 32.5f / 64;
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(RectCorners::Box(32.0f * c, 0, 32.0f * c + 32, 32), quads[c].rect) << c;
        EXPECT_EQ(RectCorners::Box(left, 0.5f / 32, right, 32.5f / 32), quads[c].uv) << c;
    }
    // The last tile is 4 pixels wide and shows an eighth of the tile.
    EXPECT_EQ(RectCorners::Box(96, 0, 100, 32), quads[3].rect);
    // The texture is cut in the same proportion as the tile, 4 / 32 = 1/8 of its width; otherwise
    // the rest would be a squeezed full tile.
    EXPECT_FLOAT_EQ(left + (right - left) / 8, quads[3].uv.bottomRight.x);
}

TEST_F(TextureSets, MirrorTilingTurnsEveryOtherTileStartingWithTheFirst) {
    TexturesSet* set = LoadOne("MIRRORED", "<Texture name=\"mirrored\" file=\"Tiles\"><Structure>" +
                                               Track("Row", 16, true, "1") + Track("Column", 16, true, "1") +
                                               "</Structure><Cells>" + Cell(1, "STM_MIRROR_TILING") +
                                               "</Cells></Texture>");
    ASSERT_NE(nullptr, set);
    set->SetSize({16, 16});
    set->Draw({0, 0}, 0xFFFFFFFF);
    // 8-pixel tiles: two by two.
    const auto& quads = set->GetQuads();
    ASSERT_EQ(4u, quads.size());
    // The texture edges of a tile 8 pixels wide and high that begins at x = 32: (32 + 0.5) / 64 up
    // to (40 + 0.5) / 64.
    const float uL = 32.5f / 64, uR = 40.5f / 64, vT = 0.5f / 32, vB = 8.5f / 32;
    // The column decides the left-right turn and the row the top-bottom turn, both starting
    // turned. The first tile is turned both ways, its right neighbour just top to bottom, the one
    // below it just left to right, and the last not at all.
    EXPECT_EQ(RectCorners::Box(uR, vB, uL, vT), quads[0].uv);
    EXPECT_EQ(RectCorners::Box(uL, vB, uR, vT), quads[1].uv);
    EXPECT_EQ(RectCorners::Box(uR, vT, uL, vB), quads[2].uv);
    EXPECT_EQ(RectCorners::Box(uL, vT, uR, vB), quads[3].uv);
}

TEST_F(TextureSets, EachRunOfOneFilteringStateIsOneBatch) {
    TexturesSet* frame = TexturesSetManager::Instance().Find("FRAME");
    frame->SetSize({40, 40});
    ASSERT_TRUE(frame->Draw({10, 10}, 0xFF00FF00));
    // Only the middle cell is filtered: cells 0-3, 4, 5-8.
    const auto batches = render.Batches();
    ASSERT_EQ(3u, batches.size());
    EXPECT_EQ(4u, batches[0].quads.size());
    EXPECT_FALSE(batches[0].filtered);
    EXPECT_EQ(1u, batches[1].quads.size());
    EXPECT_TRUE(batches[1].filtered);
    EXPECT_EQ(4u, batches[2].quads.size());
    // Each batch carries the rectangle of the whole set, 40 x 40 from (10, 10), and not the bounds
    // of its own cells.
    for (const auto& batch : batches) {
        EXPECT_EQ("TEXTURES/FRAMES.DDS", batch.texture);
        EXPECT_EQ(RectCorners::Box(10, 10, 50, 50), batch.rect);
        EXPECT_EQ(0xFF00FF00u, batch.colour.Packed());
    }
}

TEST_F(TextureSets, TheLayoutIsKeptUntilTheSetMovesOrResizes) {
    TexturesSet* frame = TexturesSetManager::Instance().Find("FRAME");
    frame->Draw({0, 0}, 0xFFFFFFFF);
    // A copy, not a reference, because the next Draw may lay the quads out again.
    const RectCorners first = frame->GetQuads()[8].rect;
    frame->Draw({0, 0}, 0xFFFFFFFF);
    EXPECT_EQ(first, frame->GetQuads()[8].rect);
    frame->Draw({5, 0}, 0xFFFFFFFF);
    // The last cell begins at 8 + 16 = 24, and the move adds 5 to its left edge: 29 to 37.
    EXPECT_EQ(RectCorners::Box(29, 24, 37, 32), frame->GetQuads()[8].rect);
    frame->SetSize({33, 32});
    frame->Draw({5, 0}, 0xFFFFFFFF);
    // The one pixel of growth goes to the middle column and pushes the last cell from 29 to 30, so
    // SetSize has made the kept layout invalid without any move.
    EXPECT_EQ(RectCorners::Box(30, 24, 38, 32), frame->GetQuads()[8].rect);
    // Neither moving nor resizing makes the set ask for its render texture again.
    EXPECT_EQ(1u, render.lookups.size());
}

TEST_F(TextureSets, EmptyCellsUnknownStretchesAndEmptySets) {
    // The Comment node inside Structure is neither a row nor a column and is passed over: the grid
    // stays 1 x 2, which matches the two cells.
    TexturesSet* set = LoadOne("ODD", "<Texture name=\"odd\" file=\"Frames\"><Structure>" + Track("Row", 8, false, "0") +
                                          Track("Column", 8, false, "0") + Track("Column", 8, false, "0") +
                                          "<Comment/></Structure><Cells>" + Cell(-5) + Cell(0, "STM_STRETCH") +
                                          "</Cells></Texture>");
    ASSERT_NE(nullptr, set);
    // Any number below zero means an empty cell; here -5 is stored as -1.
    EXPECT_EQ(-1, set->GetCells()[0].tuv);
    // An unknown stretch word falls back to the simple mode instead of failing the load.
    EXPECT_EQ(GUI::STM_SIMPLE, set->GetCells()[1].stretch);
    set->Draw({0, 0}, 0xFFFFFFFF);
    // The empty cell keeps its place and draws nothing.
    const auto batches = render.Batches();
    ASSERT_EQ(1u, batches.size());
    ASSERT_EQ(1u, batches[0].quads.size());
    EXPECT_EQ(RectCorners::Box(8, 0, 16, 8), batches[0].quads[0].rect);

    render.Clear();
    // Without Structure and Cells there are no tracks and no cells, so the cell count agrees with
    // the grid and the set loads with size 0 x 0.
    TexturesSet* bare = LoadOne("BARE", "<Texture name=\"bare\" file=\"Frames\"/>");
    ASSERT_NE(nullptr, bare);
    EXPECT_EQ((GUI::Size{0, 0}), bare->GetSize());
    EXPECT_TRUE(bare->Draw({0, 0}, 0xFFFFFFFF));
    EXPECT_TRUE(render.draws.empty());

    TexturesSet* lost = LoadOne("LOST", "<Texture name=\"lost\" file=\"Nowhere\"><Structure>" +
                                            Track("Row", 8, false, "0") + Track("Column", 8, false, "0") +
                                            "</Structure><Cells>" + Cell(0) + "</Cells></Texture>");
    ASSERT_NE(nullptr, lost);
    // An unknown texture does not stop the set from loading, and Draw still answers true. A lone
    // unit in the same state answers false.
    EXPECT_TRUE(lost->Draw({0, 0}, 0xFFFFFFFF));
    EXPECT_TRUE(render.draws.empty());
}

TEST_F(TextureSets, ATileWithoutSizeDrawsNothingInsteadOfEndlessTiles) {
    // The 0 x 0 base keeps the numbers as they are, so left and right are both 0.5 and the tile is
    // 0 pixels wide. Stepping through the cell by that width would never reach its end.
    provider.Put(Root("flat.tuv"), "TUVTXT\nTUVCOUNT 1\nTUVBASE 0 0\n0.5 0.5 0.5 0.75\n");
    provider.Put(Root("flat.xml"), "<Textures><Texture name=\"Flat\" tex_file=\"flat.dds\" tuv_file=\"flat.tuv\"/></Textures>");
    ASSERT_TRUE(GUI::TextureResourceManager::Instance().LoadResourceXML(Root("flat.xml"), &provider));
    TexturesSet* set = LoadOne("FLAT", "<Texture name=\"flat\" file=\"Flat\"><Structure>" + Track("Row", 8, true, "1") +
                                           Track("Column", 8, true, "1") + "</Structure><Cells>" +
                                           Cell(0, "STM_TILING") + "</Cells></Texture>");
    ASSERT_NE(nullptr, set);
    set->SetSize({1000, 1000});
    EXPECT_TRUE(set->Draw({0, 0}, 0xFFFFFFFF));
    // The cell still gets one quad, marked to be skipped, in place of its tiles.
    ASSERT_EQ(1u, set->GetQuads().size());
    EXPECT_TRUE(set->GetQuads()[0].skip);
}

TEST_F(TextureSets, ACellCountOtherThanTheGridFailsTheCheckAndStopsTheLoad) {
    provider.Put(Root("short.xml"), "<TextureSets><Texture name=\"short\" file=\"Frames\"><Structure>" +
                                        Track("Row", 8, false, "0") + Track("Column", 8, false, "0") +
                                        Track("Column", 8, false, "0") + "</Structure><Cells>" + Cell(0) +
                                        "</Cells></Texture><Texture name=\"after\" file=\"Frames\"/></TextureSets>");
    // One row and two columns need two cells, but one is given. The load stops there, so the
    // correct set "after" that follows in the document is not registered either.
    EXPECT_FALSE(TexturesSetManager::Instance().LoadTexturesSetsFromXMLFile(Root("short.xml"), &provider));
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("iCellSize == rows * columns"));
    EXPECT_EQ(nullptr, TexturesSetManager::Instance().Find("SHORT"));
    EXPECT_EQ(nullptr, TexturesSetManager::Instance().Find("AFTER"));
}

TEST_F(TextureSets, ASetDefinedAgainReplacesTheFirstWithALogLine) {
    ASSERT_NE(nullptr, LoadOne("FRAME", "<Texture name=\"Frame\" file=\"Frames\"/>"));
    EXPECT_TRUE(errors.Contains("texture set with name \"FRAME\" is already existing!"));
    // The sample's frame has a minimum of 32 x 32, so a minimum of zero proves that the empty
    // definition has taken its place.
    EXPECT_EQ((GUI::Size{0, 0}), TexturesSetManager::Instance().Find("FRAME")->GetMinimumSize());
    // GetTexture accepts any letter case, while Find is given the upper-cased name; both lead to
    // the new set.
    EXPECT_EQ(TexturesSetManager::Instance().Find("FRAME"), TexturesSetManager::GetTexture("frame"));

    provider.Put(Root("empty_sets.xml"), "<TextureSets/>");
    EXPECT_FALSE(TexturesSetManager::Instance().LoadTexturesSetsFromXMLFile(Root("empty_sets.xml"), &provider));
    EXPECT_TRUE(errors.Contains("Cannot load texture sets from xml-file:  " + Root("empty_sets.xml")));
}

}  // namespace
