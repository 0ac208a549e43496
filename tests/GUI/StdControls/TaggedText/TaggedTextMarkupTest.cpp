/*
 * Parses short markup documents with a TaggedTextBase and checks the blocks that result: their
 * joined text, the style at single character positions, margins, and nested blocks with their
 * anchors. Most tests go through Only, which clears the shared text object, parses and hands back
 * the one top-level block; Colour and Face then look up the style at a position of that block's
 * text. Since the next call of Only clears the text again, a block is examined before another
 * document is parsed.
 */
#include "GUI/StdControls/TaggedText/TaggedTextBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/TaggedTextFixture.h"
#include "GUI/SystemLevel/Fonts/Font.h"
#include "GUI/SystemLevel/Fonts/FontsManager.h"

namespace {

using GUI::TaggedText::GlyphContext;
using GUI::TaggedText::TaggedTextBase;
using GUI::TaggedText::TextBlock;
using GuiTest::DrawnText;
using GuiTest::kRed;
using GuiTest::kWhite;
using testing::ElementsAre;

class Markup : public GuiTest::TaggedTextTest {
protected:
    // The count is checked with EXPECT, so a wrong count is reported together with the document
    // and the call still goes on to the first block. Tests with several or no top-level blocks
    // call Parse themselves.
    const TextBlock& Only(const std::string& document) {
        text.Clear();
        text.Parse(document);
        EXPECT_EQ(1u, text.GetBlocks().size()) << document;
        return *text.GetBlocks().at(0);
    }
    // The position counts characters of the joined text, including the spaces put between the
    // nodes: in "ab c d" the "c" is at 3.
    static uint32_t Colour(const TextBlock& block, int position) { return block.GetContext().At(position).colour.Packed(); }
    // A position without a font gives an empty name, so the comparison fails with a message
    // instead of following a null pointer.
    static std::string Face(const TextBlock& block, int position) {
        const GUI::Font* font = block.GetContext().At(position).font;
        return font ? font->GetName() : "";
    }

    TaggedTextBase text;
};

TEST_F(Markup, TextNodesAreJoinedByOneSpaceAndKeepTheirFontsStyle) {
    // A word in a font element followed by a comma outside it: word, space, comma.
    const TextBlock& block = Only("<root><block><font color='RED'>word</font>,</block></root>");
    EXPECT_EQ("word ,", block.GetText());
    // "word ," has the red word at 0 to 3, the joining space at 4 and the comma at 5.
    EXPECT_EQ(kRed, Colour(block, 0));
    EXPECT_EQ(kRed, Colour(block, 3));
    EXPECT_EQ(kWhite, Colour(block, 5));
    EXPECT_EQ("TEST8", Face(block, 5));

    // Runs of spaces collapse, however the text was written.
    EXPECT_EQ("a b c", Only("<root><block>a <![CDATA[  b  ]]>   c</block></root>").GetText());
}

TEST_F(Markup, TheRunningStyleIsKeptAfterAFontElement) {
    const TextBlock& block =
        Only("<root><block><font face='WIDE24' kerning='2'>ab</font> <font color='RED'>c</font> d</block></root>");
    ASSERT_EQ("ab c d", block.GetText());
    // The second element sets only a colour, so the "c" at 3 takes the face and the kerning of 2
    // from the first element, although that one is already closed.
    EXPECT_EQ("WIDE24", Face(block, 3));
    EXPECT_EQ(kRed, Colour(block, 3));
    EXPECT_EQ(2, block.GetContext().At(3).kerning);
    // Outside the elements the block's own style.
    EXPECT_EQ("TEST8", Face(block, 5));
    EXPECT_EQ(0, block.GetContext().At(5).kerning);
}

TEST_F(Markup, AttributesThatNameNothingFallBack) {
    // An unknown face drops the element's whole style, also for later elements that keep the
    // face; a colour that is none reads 0xFFFFFFFE; a kerning that is no integer 0.
    const TextBlock& block = Only(
        "<root><block><font face='NO_SUCH' color='RED'>a</font><font color='BLACK'>b</font>"
        "<font face='TEST8' color='nonsense' kerning='3px'>c</font></block></root>");
    EXPECT_EQ(kWhite, Colour(block, 0));
    // The second element names no face, so the unknown one is still in force and BLACK is lost
    // too. The third names a known face, and its attributes count again.
    EXPECT_EQ(kWhite, Colour(block, 2));
    EXPECT_EQ(0xFFFFFFFEu, Colour(block, 4));
    EXPECT_EQ(0, block.GetContext().At(4).kerning);
    EXPECT_TRUE(errors.lines.empty());
}

// A nested block is missing from its parent's text; an anchor keeps the position where it stood
// and the block itself.
TEST_F(Markup, NestedBlocksAndTheirPlaceHolders) {
    const TextBlock& atStart = Only("<root><block><block>x</block>y</block></root>");
    EXPECT_EQ("y", atStart.GetText());
    ASSERT_EQ(1u, atStart.GetAnchors().size());
    EXPECT_EQ(0, atStart.GetAnchors()[0].first);
    EXPECT_EQ("x", atStart.GetAnchors()[0].second->GetText());

    const TextBlock& inside = Only("<root><block>a<block>x</block>y</block></root>");
    EXPECT_EQ("a y", inside.GetText());
    // The text before and after the nested block is joined by a space, and the anchor points
    // behind it: "a" is 0, the space 1, "y" 2.
    EXPECT_EQ(2, inside.GetAnchors()[0].first);
}

TEST_F(Markup, MarginsAddUpFromTheSettingsDown) {
    Settings().paragraph.leftMargin = 4;
    Settings().paragraph.rightMargin = 3;
    const TextBlock& block = Only("<root><block indent='7x' lineInterval='1.5' align='TAL_LEFT'>a"
                                  "<block leftMargin='10'>b<block>c</block></block></block></root>");
    // A top-level block without margin attributes: twice the settings' margins.
    EXPECT_EQ(8, block.GetSettings().leftMargin);
    EXPECT_EQ(6, block.GetSettings().rightMargin);
    // An indent reads the digits in front and drops the rest, so "7x" is 7, whereas a kerning of
    // "3px" reads as 0.
    EXPECT_EQ(7, block.GetSettings().indent);
    EXPECT_EQ(1.5f, block.GetSettings().lineInterval);
    EXPECT_EQ("TAL_LEFT", block.GetSettings().align);
    const TextBlock& nested = *block.GetNestedBlocks().front();
    // Each level adds its own margin to the parent's sum, or the settings' margin if it names
    // none. Left: 4 + 4 = 8, then 8 + 10 = 18, then 18 + 4 = 22. Right: 3 + 3 = 6, then 6 + 3 = 9.
    EXPECT_EQ(18, nested.GetSettings().leftMargin);
    EXPECT_EQ(9, nested.GetSettings().rightMargin);
    // The alignment is not handed down: the parent has TAL_LEFT, the nested block names none and
    // gets TAL_WIDTH.
    EXPECT_EQ("TAL_WIDTH", nested.GetSettings().align);
    EXPECT_EQ(22, nested.GetNestedBlocks().front()->GetSettings().leftMargin);
}

// Text as the root's first node, or directly after the defaults, leaves the whole document without
// blocks, even if a block follows. Text or a comment after a block is merely passed over.
TEST_F(Markup, WhichElementsBecomeBlocks) {
    struct Case {
        const char* document;
        std::vector<std::string> texts;
    } cases[] = {
        {"<root><block>a</block><para>b</para>text<!-- c --><block>c</block></root>", {"a", "b", "c"}},
        {"<root>text first<block>a</block></root>", {}},
        {"<root><defaults font_color='RED'/><block>a</block></root>", {"a"}},
        {"<root><defaults/>text<block>a</block></root>", {}},
        {"", {}},
        {"no markup", {}},
    };
    for (const Case& c : cases) {
        text.Clear();
        text.Parse(c.document);
        std::vector<std::string> texts;
        for (const auto& block : text.GetBlocks()) texts.push_back(block->GetText());
        EXPECT_EQ(c.texts, texts) << c.document;
    }
    // After a syntax error, what TinyXML delivered before it.
    text.Clear();
    text.Parse("<root><block>a</block><block>b <font color='RED'>c</fon");
    ASSERT_FALSE(text.GetBlocks().empty());
    EXPECT_EQ("a", text.GetBlocks()[0]->GetText());
}

TEST_F(Markup, DefaultsReplaceTheSettingsStyleForOneText) {
    const TextBlock& block = Only("<root><defaults font_face='WIDE24' font_color='RED' kerning='-1'/><block>a</block></root>");
    EXPECT_EQ("WIDE24", Face(block, 0));
    EXPECT_EQ(kRed, Colour(block, 0));
    EXPECT_EQ(-1, block.GetContext().At(0).kerning);
    // The second document goes through the same text object and is white again, so the defaults of
    // the first have not reached the settings.
    EXPECT_EQ(kWhite, Colour(Only("<root><block>a</block></root>"), 0));
}

TEST_F(Markup, InnerFontElementsWinAndLaterOnesStartFromTheLastStyleSet) {
    const TextBlock& block = Only(
        "<root><block>a <font color='RED'>b <font color='BLACK'>c</font> d</font> e <font kerning='1'>f</font></block></root>");
    ASSERT_EQ("a b c d e f", block.GetText());
    std::vector<uint32_t> colours;
    // Each letter of "a b c d e f" stands at an even position. The "d" at 6 is red again, because
    // the end of the inner element returns to the style of the element around it.
    for (int i = 0; i <= 10; i += 2) colours.push_back(Colour(block, i));
    // "e" has the block's own style; "f" the black that the inner element left running.
    EXPECT_THAT(colours, ElementsAre(kWhite, kRed, GuiTest::kBlack, kRed, kWhite, GuiTest::kBlack));
}

}  // namespace
