#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/TaggedTextFixture.h"

namespace {

using GuiTest::DrawnText;
using GuiTest::kRed;
using GuiTest::kWhite;
using testing::ElementsAre;
using testing::IsEmpty;
using Edges = std::vector<std::pair<int, int>>;

class TaggedLayout : public GuiTest::TaggedTextTest {
protected:
    // The text of every line of the first block.
    std::vector<std::string> Lines(GUI::Label& label) {
        std::vector<std::string> lines;
        const auto& block = *Text(label).GetBlocks().at(0);
        for (const auto& line : block.GetLines())
            lines.push_back(block.GetText().substr(static_cast<size_t>(line->GetFirstPosition()),
                                                   static_cast<size_t>(line->GetGlyphCount())));
        return lines;
    }
};

TEST_F(TaggedLayout, AColouredWordDrawsInTwoBatches) {
    auto label = MakeTagged(200, "<root><block>a <font color='RED'>b</font></block></root>");
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 1}, DrawnText{8, 0, kRed, 2}));
    EXPECT_EQ(16, label->GetTextHeight());
    // One font and colour: one batch; the glyphs stand on the baseline, 8 apart.
    label = MakeTagged(200, "<root><block>ab cd</block></root>");
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 5}));
    EXPECT_EQ((Edges{{0, 8}, {8, 16}, {16, 24}, {24, 32}, {32, 40}}), QuadEdges());
}

TEST_F(TaggedLayout, LinesBreakAtSpacesAndInsideWordsTooWide) {
    auto label = MakeTagged(80, "<root><block align='TAL_LEFT'>aa bb cc dd ee</block></root>");
    EXPECT_THAT(Lines(*label), ElementsAre("aa bb cc", "dd ee"));
    label = MakeTagged(40, "<root><block>abcdefghijkl x</block></root>");
    EXPECT_THAT(Lines(*label), ElementsAre("abcde", "fghij", "kl x"));
    // Kerning counts after every character.
    label = MakeTagged(75, "<root><block><font kerning='2'>aa bb cc dd</font></block></root>");
    EXPECT_THAT(Lines(*label), ElementsAre("aa bb", "cc dd"));
}

TEST_F(TaggedLayout, AJustifiedBlockFillsItsLinesButTheLast) {
    auto label = MakeTagged(80, "<root><block>aa bb cc dd ee</block></root>");
    DrawLabel(*label);
    // "aa bb cc" is 64 wide: its two spaces take 8 more each, its last glyph ends at 80.
    EXPECT_EQ((Edges{{0, 8}, {8, 16}, {16, 32}, {32, 40}, {40, 48}, {48, 64}, {64, 72}, {72, 80},
                     {0, 8}, {8, 16}, {16, 24}, {24, 32}, {32, 40}}),
              QuadEdges());
}

TEST_F(TaggedLayout, AlignmentsPlaceTheLine) {
    struct Case {
        const char* align;
        int left;
    } cases[] = {{"TAL_LEFT", 0}, {"TAL_RIGHT", 60}, {"tal_center", 30}, {"TAL_WIDTH", 0}, {"other", 0}};
    for (const Case& c : cases) {
        auto label = MakeTagged(80, std::string("<root><block indent='4' align='") + c.align + "'>ab</block></root>");
        DrawLabel(*label);
        ASSERT_FALSE(QuadEdges().empty()) << c.align;
        EXPECT_EQ(c.left + 4, QuadEdges().front().first) << c.align;
    }
}

TEST_F(TaggedLayout, TheLineIntervalSpacesTheLines) {
    struct Case {
        const char* interval;
        std::vector<int> tops;
        int height;
    } cases[] = {{"1.0", {0, 16, 32}, 48}, {"1.5", {0, 24, 48}, 72}, {"1.3", {0, 20, 40}, 60}, {"0", {0, 0, 0}, 0}};
    for (const Case& c : cases) {
        auto label = MakeTagged(40, std::string("<root><block lineInterval='") + c.interval + "'>aaa bbb ccc</block></root>");
        EXPECT_EQ(c.tops, LineTops(*label)) << c.interval;
        EXPECT_EQ(c.height, label->GetTextHeight()) << c.interval;
    }
}

TEST_F(TaggedLayout, BlocksAndNestedBlocksStackWithTheirMargins) {
    auto label = MakeTagged(200,
                            "<root><block topMargin='2' bottomMargin='3'>a<block leftMargin='10'>x</block>b</block>"
                            "<block>c</block></root>");
    // "a" below the top margin, the nested block under its piece with its margins, "b" likewise,
    // then the second block.
    EXPECT_EQ((std::vector<int>{2, 39, 21, 58}), LineTops(*label));
    EXPECT_EQ(74, label->GetTextHeight());
    DrawLabel(*label);
    EXPECT_EQ(10, QuadEdges()[2].first);
}

TEST_F(TaggedLayout, NarrowBlocksAndWideCharacters) {
    // 20 pixels or less: no lines, as high as the label.
    auto label = MakeTagged(200, "<root><block leftMargin='90' rightMargin='90'>a</block><block>b</block></root>", 50);
    EXPECT_EQ((std::vector<int>{50}), LineTops(*label));
    EXPECT_EQ(66, label->GetTextHeight());
    // A character wider than the block stands alone; an indent wider than it ends the block.
    label = MakeTagged(22, "<root><block><font face='WIDE24'>ab</font> c</block></root>");
    EXPECT_THAT(Lines(*label), ElementsAre("a", "b", "c"));
    label = MakeTagged(40, "<root><block indent='100'>abc</block><block>d</block></root>");
    EXPECT_EQ((std::vector<int>{0}), LineTops(*label));
}

TEST_F(TaggedLayout, ScrollingMovesTheBlocksAndDrawsOnlyWhatCanBeSeen) {
    auto label = MakeTagged(22, "<root><block>a b c d e f g h i j</block></root>", 32);
    ASSERT_EQ(160, label->GetTextHeight());
    EXPECT_FALSE(label->TextFits());
    EXPECT_TRUE(label->SetScrollOffset(100));
    EXPECT_EQ(-100, LineTops(*label).front());
    // Lines more than 72 pixels above the label and those from its last row on are not drawn.
    EXPECT_EQ(7u, DrawLabel(*label).size());
    EXPECT_FALSE(label->SetScrollOffset(160));
    EXPECT_TRUE(label->SetScrollOffset(0));
    EXPECT_EQ(0, LineTops(*label).front());
    EXPECT_EQ(2u, DrawLabel(*label).size());
    // Every line is clipped to the label.
    for (const auto& draw : render.OfKind(TestSupport::RecordedDraw::Kind::Batch))
        EXPECT_EQ((GUI::ClipRect{0, 0, 22, 32}), draw.clip);
}

TEST_F(TaggedLayout, FadingAndDebugFrames) {
    auto label = MakeTagged(200, "<root><block>a</block></root>");
    label->GetFormattingStrategy()->SetAlpha(0.5f);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, 0x7FFFFFFFu, 1}));
    Settings().debugDrawEnabled = true;
    DrawLabel(*label);
    EXPECT_EQ(2u, render.OfKind(TestSupport::RecordedDraw::Kind::Outline).size());
}

}  // namespace
