#include "GUI/StdControls/Label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/DefaultLabelFormattingStrategy.h"

namespace {

using GuiTest::DrawnText;
using GuiTest::kRed;
using GuiTest::kWhite;
using testing::ElementsAre;
using testing::IsEmpty;

class Labels : public GuiTest::ControlTest {
protected:
    // Applies the change at once, so that the lines and drawing read next reflect the new value.
    // Tests that call SetPropertyValue directly leave the change pending until something else
    // takes it in.
    void Set(GUI::Label& label, const std::string& name, const GUI::PropertyValue& value) {
        label.SetPropertyValue(name, value);
        label.ApplyChanges();
    }
};

TEST_F(Labels, WrapsAtSpacesKeepingTheTrailingSpaceThatAlignmentCounts) {
    auto label = MakeLabel(80, "Hello World");
    // The caption needs 11 * 8 = 88 pixels and breaks at its space. The last line gets a trailing
    // space too, although the caption has none there.
    EXPECT_THAT(label->GetLines(), ElementsAre("Hello ", "World "));
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 6}, DrawnText{0, 16, kWhite, 6}));
    EXPECT_EQ(32, label->GetTextHeight());

    // Each line counts as six characters, 48 pixels, so right alignment starts it at 80 - 48 = 32
    // and centring at half of that, 16. The visible word therefore ends one character short of the
    // right edge.
    Set(*label, "text_align", "TAL_RIGHT");
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{32, 0, kWhite, 6}, DrawnText{32, 16, kWhite, 6}));
    Set(*label, "text_align", "TAL_CENTER");
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{16, 0, kWhite, 6}, DrawnText{16, 16, kWhite, 6}));

    // The borders and text offsets move what is drawn, not the layout.
    Set(*label, "left_border", 3);
    Set(*label, "text_dy", 2);
    // The centred x of 16 becomes 16 + 3 = 19, and the rows at 0 and 16 move down to 2 and 18.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{19, 2, kWhite, 6}, DrawnText{19, 18, kWhite, 6}));
}

// Without wrapping no trailing space is added, so "Hello" draws five glyphs. "Hello, World" falls
// back to its break after the comma and gains three dots: nine glyphs, 72 pixels, hence x = 8 when
// aligned right. A caption without a break loses characters until ten fit, and gets no dots.
TEST_F(Labels, AnUnwrappedLineIsCroppedAtItsLastBreakOrCharacterByCharacter) {
    struct Case {
        const char* caption;
        const char* align;
        DrawnText drawn;
    } cases[] = {
        {"Hello, World", "TAL_LEFT", {0, 0, kWhite, 9}},    // "Hello,..."
        {"Hello, World", "TAL_RIGHT", {8, 0, kWhite, 9}},   // placed by what is drawn
        {"Helloworld12", "TAL_LEFT", {0, 0, kWhite, 10}},   // "Helloworld", no "..."
        {"Hello", "TAL_LEFT", {0, 0, kWhite, 5}},           // fits
        {"Helloworld", "TAL_LEFT", {0, 0, kWhite, 13}},     // exactly as wide: "..." all the same
        {"a.b.c.d.e.f.g.h", "TAL_LEFT", {0, 0, kWhite, 10}},  // "." does not break
    };
    for (const Case& c : cases) {
        auto label = MakeLabel(80, c.caption);
        Set(*label, "word_wrap", false);
        Set(*label, "text_align", c.align);
        EXPECT_THAT(DrawLabel(*label), ElementsAre(c.drawn)) << c.caption << " " << c.align;
    }

    // Cropping also drops the paragraphs after the first. Once crop_text is off, both are drawn,
    // and the first runs past the width with all of its 12 glyphs.
    auto label = MakeLabel(80, "Hello, World|second");
    Set(*label, "word_wrap", false);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 9}));
    Set(*label, "crop_text", false);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 12}, DrawnText{0, 16, kWhite, 6}));
}

TEST_F(Labels, ColourTagsColourTheTextOnlyWhenColorized) {
    auto label = MakeLabel(200, "a<RED>b");
    // The tag is left out of the drawn text even when it has no effect: the three glyphs are "a",
    // "b" and the trailing space.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 3}));
    Set(*label, "colorized", true);
    // A colour change splits the line into separate runs. The red one starts after one character,
    // at x = 8, and includes the trailing space.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 1}, DrawnText{8, 0, kRed, 2}));
    EXPECT_THAT(label->GetPlainLines(), ElementsAre("ab "));

    // The next line starts in the colour the previous one ended in; a "|" inside a tag splits
    // nothing, and a tag naming no colour returns to the label's colour.
    Set(*label, "caption", "a<RED>b|c<RE|D>d");
    EXPECT_THAT(label->GetPlainLines(), ElementsAre("ab ", "cd "));
    // "c" is still red from the line before. The second tag then puts "d" and its trailing space
    // back to white at x = 8.
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 1}, DrawnText{8, 0, kRed, 2},
                                               DrawnText{0, 16, kRed, 1}, DrawnText{8, 16, kWhite, 2}));
}

TEST_F(Labels, ParagraphsTabsAndBrokenWords) {
    auto label = MakeLabel(200, "a||b");
    // An empty paragraph keeps its place as an empty line, without the trailing space that lines
    // with text receive.
    EXPECT_THAT(label->GetLines(), ElementsAre("a ", "", "b "));
    Set(*label, "caption", "|");
    EXPECT_THAT(label->GetLines(), ElementsAre("", ""));
    EXPECT_THAT(DrawLabel(*label), IsEmpty());
    Set(*label, "caption", "a\tb");
    // A tab becomes four spaces. Turning wrapping off below shows the same expansion without the
    // space at the end.
    EXPECT_THAT(label->GetLines(), ElementsAre("a    b "));
    Set(*label, "word_wrap", false);
    EXPECT_THAT(label->GetLines(), ElementsAre("a    b"));

    // A word wider than the label is broken; its rest goes in front of the next line (here the
    // empty line that ends its paragraph). Characters are never cut in two.
    label = MakeLabel(80, "Abcdefghijkl|xy");
    // Ten of the twelve letters fill the 80 pixels. The broken piece gets no trailing space, while
    // the rest, "kl ", does.
    EXPECT_THAT(label->GetLines(), ElementsAre("Abcdefghij", "kl ", "xy "));
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 10}, DrawnText{0, 16, kWhite, 3},
                                               DrawnText{0, 32, kWhite, 3}));
    // These letters take two bytes each in UTF-8, so a break counted in bytes would come after
    // five of them instead of ten.
    label = MakeLabel(80, "ЖЖЖЖЖЖЖЖЖЖЖЖ");
    EXPECT_THAT(label->GetLines(), ElementsAre("ЖЖЖЖЖЖЖЖЖЖ", "ЖЖ "));

    // No wider than the widest capital: nothing shows with wrapping, the line without.
    label = MakeLabel(8, "Hello");
    EXPECT_EQ(0, label->GetLineCount());
    EXPECT_THAT(DrawLabel(*label), IsEmpty());
    Set(*label, "word_wrap", false);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 5}));
}

TEST_F(Labels, JustifiedLinesFillTheWidthExceptTheLastOfAParagraph) {
    auto label = MakeLabel(80, "aa bb cc dd ee");
    Set(*label, "text_align", "TAL_WIDTH");
    EXPECT_THAT(label->GetLines(), ElementsAre("aa bb cc ", "dd ee "));
    // Called for its effect on the renderer. The test needs the positions of single quads, which
    // the returned runs do not give.
    DrawLabel(*label);
    const auto batches = render.Batches();
    ASSERT_EQ(2u, batches.size());
    // Three spaces share 80 - 72 + 24 pixels: 10 each.
    EXPECT_EQ(26.0f, batches[0].quads[3].rect.topLeft.x);
    // Quad 3 is the first letter of the second word, after two letters and a space. In the
    // justified line it lies at 16 + 10 = 26; the paragraph's last line keeps the normal space, 16
    // + 8 = 24.
    EXPECT_EQ(24.0f, batches[1].quads[3].rect.topLeft.x);
}

TEST_F(Labels, ScrollingAndTheHeightLimitChooseTheLinesDrawn) {
    auto label = MakeLabel(80, "a|b|c");
    // Scrolled by 20, the first line would cover -20 to -4 and is skipped. The second starts at 16
    // - 20 = -4 and is drawn though partly above the top.
    label->SetScrollOffset(20);
    label->ApplyChanges();
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, -4, kWhite, 2}, DrawnText{0, 12, kWhite, 2}));

    // A height of 20 has room for one 16 pixel line, and a second would end at 32. With a height
    // of 5 not even the first fits, yet it is still drawn.
    label = MakeLabel(80, "a|b|c", 20);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 2}));
    label = MakeLabel(80, "a|b|c", 5);
    EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 2}));
}

TEST_F(Labels, MeasuringCountsLinesAndSpacing) {
    auto label = MakeLabel(200, "");
    label->SetPropertyValue("spacing", 4);
    // Three lines and the two gaps between them: 3 * 16 + 2 * 4 = 56. The spacing counts although
    // ApplyChanges was not called after setting it.
    EXPECT_EQ(56, GUI::Label::MeasureText(label.get(), "a|b|c", 200));
    EXPECT_EQ(200, label->GetPropertyValue<int>("width"));
    EXPECT_EQ(0, GUI::Label::MeasureText(label.get(), "a|b|c", 8));
    EXPECT_EQ(36, GUI::Label::MeasureText(label.get(), "Hello World", 80));
    EXPECT_EQ(56, GUI::Label::MeasureCaption(label.get(), "a|b|c"));
    // Measuring leaves its mark on the label: the width is now the 80 passed to the last
    // MeasureText, not the 200 it was made with. MeasureCaption takes no width and does not alter
    // it.
    EXPECT_EQ(80, label->GetPropertyValue<int>("width"));
    EXPECT_EQ(0, GUI::Label::MeasureText(nullptr, "a", 100));
}

TEST_F(Labels, AlignmentNames) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"TAL_LEFT", 0},    {"TAL_RIGHT", 1},   {"TAL_CENTER", 2},  {"TAL_WIDTH", 3},
                 {"TAL_TOP", 4},     {"TAL_BOTTOM", 5},  {"TAL_VCENTER", 6}, {"TAL_VHCENTER", 7},
                 {"TAL_left", 0},    {"LEFT", 0},        {"", 0},            {"TAL_", 0},
                 {"TAL_RIGHTX", 0},  {"tal_RIGHT", 0}};
    // The match is exact, covering prefix, case and length. Whatever does not match falls back to
    // 0, the same value as "TAL_LEFT".
    for (const Case& c : cases) EXPECT_EQ(c.value, GUI::StringToTextAlign(c.text)) << c.text;
    EXPECT_EQ("TAL_VHCENTER", GUI::TextAlignToString(7));
    // 7 is the last valid value, so 8 and -1 test both sides of the range.
    EXPECT_EQ("TAL_LEFT", GUI::TextAlignToString(8));
    EXPECT_EQ("TAL_LEFT", GUI::TextAlignToString(-1));

    // Names that are no alignment, and the vertical ones, lay out like left.
    for (const char* name : {"TAL_right", "RIGHT", "", "TAL_VCENTER"}) {
        auto label = MakeLabel(80, "ab");
        Set(*label, "text_align", name);
        EXPECT_THAT(DrawLabel(*label), ElementsAre(DrawnText{0, 0, kWhite, 3})) << name;
    }
}

TEST_F(Labels, TheFormattedModeChoosesTheStrategyOncePerChange) {
    auto label = MakeLabel(80, "Hello World");
    GUI::TextFormattingStrategy* plain = label->GetFormattingStrategy();
    EXPECT_EQ("DefaultLabelFormattingStrategy", plain->GetName());
    Set(*label, "caption", "Other");
    // Comparing pointers shows that a caption change keeps the strategy object. Only the name is
    // compared after formatted_mode changes.
    EXPECT_EQ(plain, label->GetFormattingStrategy());

    // A caption that is not markup is left alone while standard texts are off: the old layout
    // stays and the tagged text, empty, draws nothing.
    Set(*label, "formatted_mode", true);
    EXPECT_EQ("TaggedTextFormattingStrategy", label->GetFormattingStrategy()->GetName());
    GUI::TextFormattingStrategy* tagged = label->GetFormattingStrategy();
    Set(*label, "caption", "Changed");
    EXPECT_EQ(tagged, label->GetFormattingStrategy());
    EXPECT_THAT(label->GetLines(), ElementsAre("Other "));
    EXPECT_THAT(DrawLabel(*label), IsEmpty());
    Set(*label, "formatted_mode", false);
    EXPECT_EQ("DefaultLabelFormattingStrategy", label->GetFormattingStrategy()->GetName());
}

TEST_F(Labels, MaxTextLengthCutsTheCaptionByCharacters) {
    struct Case {
        int max;
        const char* caption;
        const char* kept;
    } cases[] = {{0, "Hello", ""}, {-1, "Hello", "Hello"}, {3, "Hello", "Hel"}, {2, "Жук", "Жу"}, {9, "ab", "ab"}};
    // 0 keeps nothing, while -1 sets no limit. The length counts characters, not bytes: two
    // letters of "Жук" are four bytes in UTF-8. The cut also shows in the caption property itself,
    // so the removed text cannot be read back from there.
    for (const Case& c : cases) {
        auto label = MakeLabel(200, c.caption);
        Set(*label, "max_text_length", c.max);
        EXPECT_EQ(c.kept, label->GetWorkingText()) << c.max;
        EXPECT_EQ(c.kept, label->GetPropertyValue<std::string>("caption")) << c.max;
    }
}

TEST_F(Labels, FontColourAndFade) {
    struct Case {
        const char* text;
        uint32_t colour;
    } cases[] = {{"red", kRed}, {"0x80FF0000", 0x80FF0000u}, {"00ff00ff", 0x00FF00FFu}, {"nonsense", 0xFFFFFFFEu}};
    for (const Case& c : cases) {
        auto label = MakeLabel(80, "a");
        Set(*label, "font_color", c.text);
        EXPECT_EQ(c.colour, label->GetCurrentColour()) << c.text;
        EXPECT_EQ(c.colour, label->GetBaseColour()) << c.text;
    }

    // The effect type is compared upper-cased: "fade" fades.
    auto label = MakeLabel(80, "a");
    label->SetPropertyValue("effect_type", "fade");
    label->SetPropertyValue("effect_enabled", true);
    label->SetPropertyValue("visible", false);
    // Hiding the label with the effect enabled starts the fade. Half a second later alpha is half
    // of 255, rounded down to 0x7F; after 1.1 seconds in all it stays at 0 rather than wrapping.
    // The base colour is untouched throughout.
    label->Update(0.0f);
    label->Update(0.5f);
    EXPECT_EQ(0x7FFFFFFFu, label->GetCurrentColour());
    EXPECT_EQ(kWhite, label->GetBaseColour());
    label->Update(0.6f);
    EXPECT_EQ(0x00FFFFFFu, label->GetCurrentColour());
}

TEST_F(Labels, WithoutItsFontALabelLaysOutAndDrawsNothing) {
    auto label = MakeLabel(80, "Hello");
    Set(*label, "font", "NO_SUCH_FONT");
    EXPECT_EQ(nullptr, label->GetFont());
    EXPECT_THAT(DrawLabel(*label), IsEmpty());
    EXPECT_EQ(0, label->GetTextHeight());
    EXPECT_EQ(0, GUI::Label::MeasureText(label.get(), "a|b", 80));
}

// Records the callbacks in the order they arrive, so that a test can compare the whole sequence,
// including calls that must be absent.
struct RecordingUser : GUI::GUIPrivate::LabelUser {
    void OnAttach(GUI::Label&) override { calls.push_back("attach"); }
    void OnDetach(GUI::Label&) override { calls.push_back("detach"); }
    void OnTextFormatted(GUI::Label&) override { calls.push_back("formatted"); }
    std::vector<std::string> calls;
};

TEST_F(Labels, APlainLayoutNeverTellsTheLabelUser) {
    auto label = MakeLabel(80, "a");
    RecordingUser first, second;
    EXPECT_EQ(nullptr, label->SetLabelUser(&first));
    Set(*label, "caption", "b");
    // SetLabelUser returns the user it replaces, or null if there was none. The caption change
    // above added no "formatted" entry.
    EXPECT_EQ(&first, label->SetLabelUser(&second));
    EXPECT_THAT(first.calls, ElementsAre("attach", "detach"));
    EXPECT_TRUE(label->SetScrollOffset(16));
    // Setting the offset it already has also reports true.
    EXPECT_TRUE(label->SetScrollOffset(16));
    label->ResetScroll();
    EXPECT_EQ(0, label->GetScrollOffset());
    EXPECT_TRUE(label->TextFits());
    // The label is declared before the recorders and so outlives them. Clearing the user here
    // keeps it from holding a pointer to a destroyed one.
    label->SetLabelUser(nullptr);
    EXPECT_THAT(second.calls, ElementsAre("attach", "detach"));
}

TEST_F(Labels, TheStandardClassesIncludeTheLabel) {
    // The caller owns what CreateComponent returns. The values below are the defaults of a label
    // on which nothing has been set.
    std::unique_ptr<GUI::BaseComponent> label(GUI::Application::Instance().CreateComponent("LABEL"));
    ASSERT_NE(nullptr, dynamic_cast<GUI::Label*>(label.get()));
    EXPECT_EQ("Label", label->GetPropertyValue<std::string>("caption"));
    EXPECT_EQ("INT00B", label->GetPropertyValue<std::string>("font"));
    EXPECT_EQ(-1, label->GetPropertyValue<int>("max_text_length"));
    EXPECT_TRUE(label->GetPropertyValue<bool>("word_wrap"));
}

}  // namespace
