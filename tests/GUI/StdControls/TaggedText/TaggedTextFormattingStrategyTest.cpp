/*
 * Tests how a label in formatted mode turns its caption into tagged text, lays it out and draws
 * it. A caption that starts with a root tag is taken as markup; other text is first wrapped into a
 * document by Normalize, or left unformatted when standard text is switched off. A caption takes
 * effect when changes are applied, so Set does both steps in one call. Several tests change the
 * shared settings directly and rely on the fixture to reset them.
 */
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedText/TaggedTextFixture.h"
#include "engine/platform/MessageBox.h"

namespace {

using GUI::TaggedTextFormattingStrategy;
using GuiTest::DrawnText;
using GuiTest::kWhite;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TaggedLabels : public GuiTest::TaggedTextTest {
protected:
    void Set(GUI::Label& label, const std::string& name, const GUI::PropertyValue& value) {
        label.SetPropertyValue(name, value);
        label.ApplyChanges();
    }
    std::vector<std::string> BlockTexts(GUI::Label& label) {
        std::vector<std::string> texts;
        for (const auto& block : Text(label).GetBlocks()) texts.push_back(block->GetText());
        return texts;
    }
};

// Counts the layouts the label reports, which lets a test tell a new layout from one that was
// kept.
struct CountingUser : GUI::GUIPrivate::LabelUser {
    void OnTextFormatted(GUI::Label&) override { ++formatted; }
    int formatted = 0;
};

TEST_F(TaggedLabels, StandardTextBecomesOneBlock) {
    auto label = MakeTagged(200, "Hello|World");
    EXPECT_THAT(BlockTexts(*label), ElementsAre("Hello World"));
    // The "|" becomes a space and not a line break: 5 + 1 + 5 = 11 glyphs on one line.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 11}));
}

TEST_F(TaggedLabels, TheDocumentAStandardTextBecomes) {
    // The limit of 8 counts the characters of a block tag too: the tag takes 7, which leaves one
    // letter of "ab". A text that starts with a root tag is not cut.
    Settings().maxTextLength = 8;
    struct Case {
        const char* text;
        const char* document;
    } cases[] = {
        {"a|b\tc\r\n", "<root><block>a bc</block></root>"},
        {"Hello World", "<root><block>Hello Wo</block></root>"},  // cut by characters, mid-word
        {"Жёлтый цвет", "<root><block>Жёлтый ц</block></root>"},
        {"<block align='x'>ab</block>", "<root><block a</root>"},
        {"<block>ab", "<root><block>a</root>"},
        {" \n <root><block>a|b</block></root>", "  <root><block>a|b</block></root>"},
        {"<root>", "<root>"},
    };
    // The Cyrillic case is cut to 8 characters, which are 15 bytes in UTF-8.
    for (const Case& c : cases) EXPECT_EQ(c.document, TaggedTextFormattingStrategy::Normalize(c.text)) << c.text;

    Settings().processStandardText = false;
    // With standard text off there is no wrapping and the "|" stays, but the tab is still removed.
    EXPECT_EQ("a|bc", TaggedTextFormattingStrategy::Normalize("a|b\tc"));
}

TEST_F(TaggedLabels, MarkupIsRecognisedAfterWhiteSpace) {
    for (const char* markup : {"<root>", " \t\r\n<root><block>a</block></root>"})
        EXPECT_TRUE(TaggedTextFormattingStrategy::IsMarkup(markup)) << markup;
    // The match is case-sensitive and needs the complete root tag at the start.
    for (const char* text : {"", "<Root>", "x<root>", "<block>a</block>", "<roo"})
        EXPECT_FALSE(TaggedTextFormattingStrategy::IsMarkup(text)) << text;

    auto label = MakeTagged(200, "  \n<root><block>a\nb</block></root>");
    EXPECT_THAT(BlockTexts(*label), ElementsAre("ab"));
}

TEST_F(TaggedLabels, WithoutStandardTextOnlyMarkupIsFormatted) {
    Settings().processStandardText = false;
    auto label = MakeTagged(200, "<root><block>a</block></root>");
    Set(*label, "caption", "plain text");
    // The plain caption is not formatted, so the earlier block stays and is drawn.
    EXPECT_THAT(BlockTexts(*label), ElementsAre("a"));
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 1}));
    // A standard text that starts a block keeps the block's own attributes.
    Settings().processStandardText = true;
    Set(*label, "caption", "<block align='TAL_RIGHT'>a</block>");
    // One 8-pixel glyph at the right of 200 pixels starts at 200 - 8 = 192.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{192, 0, kWhite, 1}));
}

TEST_F(TaggedLabels, MovingOrWideningLaysOutAgainButGrowingTallerDoesNot) {
    auto label = MakeTagged(200, "<root><block>a</block></root>");
    Set(*label, "can_be_outside", true);
    CountingUser user;
    label->SetLabelUser(&user);
    label->ApplyChanges();
    Set(*label, "height", 300);
    EXPECT_EQ(0, user.formatted);

    // The label's update moves the laid-out text, then applies the change, which lays it out.
    label->Update(0.0f);
    label->SetPropertyValue("left", 20);
    label->SetPropertyValue("top", 4);
    label->Update(0.0f);
    // Left and top changed together cost one layout, because both are applied in the same update.
    EXPECT_EQ(1, user.formatted);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{20, 4, kWhite, 1}));
    label->SetPropertyValue("left", 30);
    label->Update(0.0f);
    EXPECT_EQ(2, user.formatted);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{30, 4, kWhite, 1}));

    Set(*label, "width", 100);
    EXPECT_EQ(3, user.formatted);
    Set(*label, "caption", "<root><block>b</block></root>");
    EXPECT_EQ(4, user.formatted);
    // The listener was declared after the label and is destroyed before it, so it is taken off
    // first.
    label->SetLabelUser(nullptr);
}

TEST_F(TaggedLabels, ADeeplyNestedCaptionIsRefused) {
    std::string caption = "<root>";
    for (int i = 0; i < 100000; ++i) caption += "<block>";
    auto label = MakeTagged(200, caption);
    // The refusal leaves the label with no blocks, no height and nothing to draw, and the reason
    // goes to the error log.
    EXPECT_THAT(BlockTexts(*label), IsEmpty());
    EXPECT_EQ(0, label->GetTextHeight());
    EXPECT_THAT(DrawLabel(*label), IsEmpty());
    EXPECT_TRUE(errors.Contains("elements nested deeper than"));
    // Within the bound, nesting is laid out.
    std::string deep = "<root>";
    for (int i = 0; i < 200; ++i) deep += "<block>x";
    label = MakeTagged(200, deep);
    // No block is closed, so each lies inside the one before and only one is at the top level. The
    // 1606 characters pass the limit of 1024, which does not apply to markup.
    EXPECT_EQ(1u, BlockTexts(*label).size());
}

TEST_F(TaggedLabels, AnObsoleteTestFileIsReportedWhenTheLabelSwitches) {
    // This is set before the label is made, because the check runs when the label switches to
    // formatted mode.
    Settings().useTestFile = true;
    auto label = MakeTagged(200, "<root><block>a</block></root>");
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Using text file for label is obsolete"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("!usingTextFile"));
    EXPECT_EQ("TaggedTextFormattingStrategy", label->GetFormattingStrategy()->GetName());
    // The report does not stop the work: the caption itself is still formatted.
    EXPECT_THAT(BlockTexts(*label), ElementsAre("a"));
}

}  // namespace
