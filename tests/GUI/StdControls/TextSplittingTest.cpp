/*
 * Checks how text with tags in angle brackets is turned into coloured runs, stripped, and split
 * into pieces. The painter tests parse and draw through a ColoredTextPainter and compare the runs
 * or the recorded draws. The splitting tests call free functions, which have to agree on one rule:
 * a tag reaches from a "<" to the next ">", and a "<" without one is plain text.
 */
#include "GUI/StdControls/TextSplitting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ColoredTextPainter.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"

namespace {

using GUI::ColoredTextPainter;
using GuiTest::DrawnText;
using GuiTest::kBlack;
using GuiTest::kRed;
using GuiTest::kWhite;
using Strings = std::vector<std::string>;
using testing::ElementsAre;

// Two different colours, so that a result shows whether it came from the colour passed with the
// call or from the base colour given to the constructor.
constexpr uint32_t kCurrent = 0x80123456u;
constexpr uint32_t kBase = 0xFF00FF00u;

class Painter : public GuiTest::ControlTest {};

TEST_F(Painter, TagsBecomeRunsOfTheTagFreeText) {
    struct Case {
        const char* text;
        const char* plain;
        // A run is a colour and the position in the tag-free text where it starts. The first run
        // has the current colour at 0 even when a tag opens the text, so two runs can start at 0.
        std::vector<ColoredTextPainter::Run> runs;
    } cases[] = {
        {"a<WHITE>b<BLACK>c", "abc", {{kCurrent, 0}, {kWhite, 1}, {kBlack, 2}}},
        {"plain", "plain", {{kCurrent, 0}}},
        // A name the table does not know returns to the base colour; a value is read as one.
        {"a<nothing>b", "ab", {{kCurrent, 0}, {kBase, 1}}},
        {"<0x80FF0000>x", "x", {{kCurrent, 0}, {0x80FF0000u, 0}}},
        // A "<" without a later ">" is text.
        {"a<b", "a<b", {{kCurrent, 0}}},
        {"<red>a<b", "a<b", {{kCurrent, 0}, {kRed, 0}}},
    };
    ColoredTextPainter painter(nullptr, kBase);
    for (const Case& c : cases) {
        // ParseColorTags takes the tags out of the string it is given, so each case works on a
        // copy.
        std::string text = c.text;
        std::vector<ColoredTextPainter::Run> runs;
        painter.ParseColorTags(text, kCurrent, runs);
        EXPECT_EQ(c.plain, text) << c.text;
        EXPECT_EQ(c.runs, runs) << c.text;
    }
}

TEST_F(Painter, DrawsEachRunWhereTheTextBeforeItEndsAndAnswersTheLastColour) {
    GUI::Font& font = *GUI::FontsManager::Instance().GetFont("TEST8");
    ColoredTextPainter painter(nullptr, kBase);
    // The last tag opens a run without text: it draws nothing, but its colour, here the base
    // colour, is the one returned. The second run starts at 28 = 10 + 16 for "ab" + 2 times the
    // kerning of 1.
    EXPECT_EQ(kBase, painter.DrawColored("ab<red>cd<nothing>", kWhite, font, {10, 4}, 1, -1));
    // The kerning follows every character of the text before a run.
    EXPECT_THAT(TextDraws(), ElementsAre(DrawnText{10, 4, kWhite, 2}, DrawnText{28, 4, kRed, 2}));

    render.Clear();
    // Without a tag the colour passed in comes back, not the base colour.
    EXPECT_EQ(kCurrent, painter.DrawColored("plain", kCurrent, font, {0, 0}, 0, -1));
    EXPECT_THAT(TextDraws(), ElementsAre(DrawnText{0, 0, kCurrent, 5}));
}

// In "<<x>>" the tag begins at the first "<" and ends at the first ">", so the second ">" is left
// over.
TEST(TextSplitting, StripTagsRemovesCompleteTagsOnly) {
    struct Case {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"a<RED>b", "ab"}, {"a<b", "a<b"}, {"<x><y", "<y"}, {"a>b<c>d", "a>bd"}, {"", ""}, {"<<x>>", ">"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.stripped, GUI::StrippedOfTags(c.text)) << c.text;
}

// In "a<b c>d e" the space at 3 lies between the "<" at 1 and the ">" at 5, so the split moves to
// 6. If nothing follows the ">", there is no place left to split and the answer is npos.
TEST(TextSplitting, ASplitInsideATagMovesAfterIt) {
    const auto npos = std::string::npos;
    struct Case {
        const char* text;
        std::string::size_type position, moved;
    } cases[] = {
        {"a<b c>d e", 3, 6},  // inside: after the ">"
        {"a<b c>", 3, npos},  // the ">" ends the text
        {"a<b> c", 4, 4},     // after a tag: stays
        {"a<b c", 3, 3},      // no ">" follows: no tag
        {"a b", 1, 1},
        {"a b", npos, npos},
    };
    for (const Case& c : cases) EXPECT_EQ(c.moved, GUI::MoveSplitOutOfTag(c.text, c.position)) << c.text;
}

TEST(TextSplitting, SplitsKeepTagsWholeAndTrimByMode) {
    Strings raw, stripped;
    // The raw and the stripped list run in parallel, and each call replaces what they held.
    GUI::SplitTaggedText("x <dark red>y z", " ", raw, stripped, GUI::TRIM_NONE);
    EXPECT_THAT(raw, ElementsAre("x", "<dark red>y", "z"));
    EXPECT_THAT(stripped, ElementsAre("x", "y", "z"));

    // Separators inside a tag split nothing, and no character after the tag is lost.
    GUI::SplitTaggedText("a<b c>d e<f g>", " ", raw, stripped, GUI::TRIM_NONE);
    EXPECT_THAT(raw, ElementsAre("a<b c>d", "e<f g>"));
    EXPECT_THAT(stripped, ElementsAre("ad", "e"));

    // Leading spaces skipped, two spaces in a row give an empty piece.
    GUI::SplitTaggedText("  a  b", " ", raw, stripped, GUI::TRIM_RIGHT);
    EXPECT_THAT(raw, ElementsAre("a", "", "b"));
    // A text of separators alone gives no pieces at all, not one empty piece.
    GUI::SplitTaggedText("   ", " ", raw, stripped, GUI::TRIM_RIGHT);
    EXPECT_TRUE(raw.empty());
    EXPECT_TRUE(stripped.empty());

    Strings pieces;
    // Each character of the second argument is a separator by itself, the tags are removed, and a
    // separator at the end leaves an empty last piece.
    GUI::SplitText("a|<RED>b||c\nd|", "|\n", pieces, GUI::TRIM_NONE);
    EXPECT_THAT(pieces, ElementsAre("a", "b", "", "c", "d", ""));

    for (const auto& [mode, expected] : {std::pair{GUI::TRIM_NONE, " a "}, std::pair{GUI::TRIM_BOTH, "a"},
                                         std::pair{GUI::TRIM_RIGHT, " a"}}) {
        // The second entry is nothing but spaces: trimming empties it but keeps it in the list, so
        // the positions of the other entries do not shift.
        Strings list{" a ", "   "};
        GUI::TrimAll(list, mode);
        EXPECT_EQ(expected, list[0]) << mode;
        EXPECT_EQ(mode == GUI::TRIM_NONE ? "   " : "", list[1]) << mode;
    }
}

}  // namespace
