/*
 * Tests a text control that pairs a label with a scroll bar and shows the bar only when the text
 * is taller than the control. The bar's range is the text height less the control's height, and
 * its position becomes the label's scroll offset. Captions and sizes need a Frame before they are
 * read, which Show runs itself, while wheel turns and scroll fractions move the text at once.
 */
#include "GUI/StdControls/ScrollText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/ScrollBar.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::InputEvent;
using GUI::ScrollText;

// Ten lines of "TEST8" (16 pixels each) in a 70-pixel column: 160 pixels of text.
std::string TenLines() {
    std::string text;
    // The "|" ends a line. Each line has 6 glyphs of 8 pixels, 48 in all, so none wraps in the
    // 70-pixel column.
    for (int line = 0; line < 10; ++line) text += (line ? "|" : "") + std::string("line ") + std::to_string(line);
    return text;
}

// A scroll text "text" at (0, 0), 100 x 48, in "TEST8", beside a 30-pixel scroll bar.
class ScrollTexts : public GuiTest::WindowControlTest {
protected:
    void SetUp() override {
        WindowControlTest::SetUp();
        text = static_cast<ScrollText*>(GuiTest::MakeVisual("text", 0, 0, 100, 48, root.get(), "ScrollText"));
        text->SetPropertyValue("adjust_bounds", false);
        text->SetPropertyValue("font", "TEST8");
        MakeWindow();
    }
    void Show(const std::string& caption) {
        text->SetPropertyValue("caption", caption);
        Frame();
    }
    GUI::ScrollBar& Bar() const { return *text->GetScrollBar(); }
    bool BarShown() const { return Bar().GetPropertyValue<bool>("visible"); }
    int LabelWidth() const { return text->GetLabel()->GetPropertyValue<int>("width"); }
    int Offset() const { return text->GetLabel()->GetScrollOffset(); }

    ScrollText* text = nullptr;
};

TEST_F(ScrollTexts, TheBarShowsOnlyForATextThatDoesNotFit) {
    struct Case {
        std::string caption;
        bool barAllowed;
        bool shown;
        int labelWidth;
    };
    const Case cases[] = {
        {"", true, false, 70},
        {"Hi", true, false, 100},
        {TenLines(), true, true, 70},
        {TenLines(), false, false, 100},
    };
    for (const Case& c : cases) {
        text->SetPropertyValue("scroll_bar_visible", c.barAllowed);
        Show(c.caption);
        EXPECT_EQ(c.shown, BarShown()) << c.caption;
        // Where the bar is not allowed the text does not count as scrolling, although its 160
        // pixels exceed the 48 available.
        EXPECT_EQ(c.shown, text->NeedsScrolling()) << c.caption;
        // A shown bar takes 30 of the 100 pixels. The empty caption also leaves 70, with the bar
        // hidden.
        EXPECT_EQ(c.labelWidth, LabelWidth()) << c.caption;
    }
    text->SetPropertyValue("scroll_bar_visible", true);
    Show(TenLines());
    EXPECT_EQ(160, text->GetTextHeight());
    EXPECT_EQ(160 - 48, Bar().GetPropertyValue<int>("size"));
}

TEST_F(ScrollTexts, AWheelStepMovesFiveTimesTheWheelSizeWithinTheRange) {
    text->SetPropertyValue("wheel_size", 3);
    Show(TenLines());
    EXPECT_EQ(3, Bar().GetPropertyValue<int>("wheel_size"));
    // The label lets the pointer through: the wheel over the text is the scroll text's.
    window->ProcessEvent(GuiTest::MouseEvent(InputEvent::MOVE, 20, 20));
    EXPECT_EQ(text, window->GetHoveredComponent());
    EXPECT_EQ(2, window->ProcessEvent(InputEvent{0, 0, 0, -1, 0, InputEvent::WHEEL}));
    // Five times the wheel size of 3 is 15, in place before the next frame.
    EXPECT_EQ(15, Bar().GetPosition());
    EXPECT_EQ(15, Offset());
    Frame();
    EXPECT_EQ(15, Offset());

    EXPECT_EQ(2, text->OnMouseWheel(1));
    EXPECT_EQ(2, text->OnMouseWheel(1));
    // The first turn goes back from 15 to 0; the second is held at 0 and still answers 2.
    EXPECT_EQ(0, Bar().GetPosition());
    // A turn of 0 counts as downward. Ten steps of 15 would reach 150, but the range ends at 112.
    for (int step = 0; step < 10; ++step) text->OnMouseWheel(0);
    EXPECT_EQ(112, Bar().GetPosition());
    EXPECT_EQ(112, Offset());

    text->SetPropertyValue("scroll_bar_visible", false);
    Frame();
    // The wheel answers 0 when the bar is not allowed, and again below when the text fits.
    EXPECT_EQ(0, text->OnMouseWheel(-1));
    EXPECT_FALSE(BarShown());
    Show("Hi");
    text->SetPropertyValue("scroll_bar_visible", true);
    Frame();
    EXPECT_EQ(0, text->OnMouseWheel(-1));
}

TEST_F(ScrollTexts, AFractionOfTheRangeIsTruncatedAndTheEndShowsOnRequest) {
    text->SetPropertyValue("height", 59);
    Show(TenLines());
    // 160 - 59 = 101 is odd, so half of it, 50.5, can show the truncation.
    ASSERT_EQ(101, Bar().GetPropertyValue<int>("size"));
    text->SetScrollFraction(0.5f);
    EXPECT_EQ(50, Bar().GetPosition());
    EXPECT_EQ(50, Offset());
    text->SetScrollFraction(2.0f);
    EXPECT_EQ(101, Offset());
    text->SetScrollFraction(0.0f);
    // This call takes the text to its end, here from 0 to 101.
    text->UpdateScrollBar();
    EXPECT_EQ(101, Bar().GetPosition());
    EXPECT_EQ(101, Offset());

    Show("Hi");
    text->SetScrollFraction(0.0f);
    Frame();
    text->UpdateScrollBar();
    // A text that fits has no range, so its end is position 0.
    EXPECT_EQ(0, Bar().GetPosition());
    EXPECT_TRUE(text->IsChanged());
}

}  // namespace
