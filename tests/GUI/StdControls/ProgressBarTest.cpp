/*
 * Sets properties on one progress bar, runs its update, and reads the outcome from its child parts
 * or from recorded draws. The left and width of "bar" show the progress, "progress_string" holds
 * the percentage, and "bar_frame" lies around them as a separate part. A new value reaches the
 * parts in Update, so the tests call it before they look. Font colour, text offset and frame
 * texture are handed on to the parts without an update.
 */
#include "GUI/StdControls/ProgressBar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/Label.h"

namespace {

using GuiTest::DrawnText;
using GuiTest::kWhite;
using testing::ElementsAre;

class ProgressBars : public GuiTest::ControlTest {
protected:
    // 210 wide with margins of 5: a track of 200 pixels.
    void SetUp() override {
        ControlTest::SetUp();
        bar.reset(GuiTest::Make<GUI::ProgressBar>("ProgressBar", "progress"));
        ASSERT_NE(nullptr, bar);
        bar->SetPropertyValue("font_bar", "TEST8");
        bar->SetPropertyValue("width", 210);
        bar->SetPropertyValue("height", 20);
        bar->SetPropertyValue("bar_hspace", 5);
        bar->SetPropertyValue("texture_bar", "panel_back");
        // Tests that change only another property start from this value: 57 percent of 200 is a
        // width of 114.
        Show(57);
    }
    void Show(int value) {
        bar->SetPropertyValue("value", value);
        bar->Update(0.0f);
    }
    int Bar(const std::string& property) const { return Part("bar").GetPropertyValue<int>(property); }
    // The child must exist under this name, as the pointer is dereferenced at once.
    GUI::BaseComponent& Part(const std::string& name) const { return *bar->FindChild(name); }
    std::string Caption() const { return Part("progress_string").GetPropertyValue<std::string>("caption"); }

    std::unique_ptr<GUI::ProgressBar> bar;
};

TEST_F(ProgressBars, TheBarIsItsShareOfTheTrackInSinglePrecision) {
    EXPECT_EQ(114, Bar("width"));
    EXPECT_EQ(5, Bar("left"));
    EXPECT_EQ("", Caption());

    bar->SetPropertyValue("show_progress_string", true);
    bar->Update(0.0f);
    EXPECT_EQ("57%", Caption());
    // Drops what was recorded before, so that the count below covers this one drawing.
    render.Clear();
    bar->DrawTree(0.0f);
    const auto textures = render.OfKind(TestSupport::RecordedDraw::Kind::Texture);
    ASSERT_EQ(1u, textures.size());
    EXPECT_EQ(5.0f, textures[0].rect.topLeft.x);
    // The right edge is the left margin plus the width: 5 + 114 = 119.
    EXPECT_EQ(119.0f, textures[0].rect.topRight.x);
    // "57% " (a wrapped line keeps its space) centred in the 210-pixel label.
    EXPECT_THAT(TextDraws(), ElementsAre(DrawnText{89, 0, kWhite, 4}));

    bar->SetPropertyValue("inversed_progress", true);
    bar->Update(0.0f);
    // Inversed, the bar ends at the right margin instead: 5 + 200 - 114 = 91.
    EXPECT_EQ(91, Bar("left"));

    // 10 x 0.01 times 200 is just below 20 in single precision.
    Show(10);
    // The fraction is cut off, not rounded, so the width is 19 while the caption still says 10%.
    EXPECT_EQ(19, Bar("width"));
    EXPECT_EQ("10%", Caption());
}

TEST_F(ProgressBars, ValuesAreKeptInRangeAndZeroHidesTheBar) {
    Show(150);
    // The limit applies to the stored property, so reading it back gives 100 and not 150.
    EXPECT_EQ(100, bar->GetPropertyValue<int>("value"));
    EXPECT_EQ(200, Bar("width"));
    Show(-3);
    EXPECT_EQ(0, bar->GetPropertyValue<int>("value"));
    EXPECT_FALSE(Part("bar").GetPropertyValue<bool>("visible"));
    EXPECT_EQ("", Caption());
    bar->SetPropertyValue("show_progress_string", true);
    bar->Update(0.0f);
    // The text is shown at zero too, where the bar itself is hidden.
    EXPECT_EQ("0%", Caption());
    Show(1);
    EXPECT_TRUE(Part("bar").GetPropertyValue<bool>("visible"));
}

TEST_F(ProgressBars, AnUndefinedBarSweepsToAndFroOncePerLoop) {
    bar->SetPropertyValue("undefine_value_mode", true);
    bar->SetPropertyValue("time_one_loop", 200);
    // Value 50 makes the bar 100 wide and leaves it 100 pixels of travel. With a loop time of 200
    // each update of 0.5 moves it by 50, so four updates bring it back to the left margin.
    Show(50);
    EXPECT_EQ(5, Bar("left"));
    bar->Update(0.5f);
    EXPECT_EQ(55, Bar("left"));
    bar->Update(0.5f);
    EXPECT_EQ(105, Bar("left"));  // the right end: 105 + 100 = 210 - 5
    bar->Update(0.5f);
    EXPECT_EQ(55, Bar("left"));
    bar->Update(0.5f);
    EXPECT_EQ(5, Bar("left"));

    // No loop time stops the sweep; leaving the mode puts the bar back in its place.
    bar->Update(0.5f);
    bar->SetPropertyValue("time_one_loop", 0);
    // The bar had reached 55 again, and even a step of 5.0 now leaves it there.
    bar->Update(5.0f);
    EXPECT_EQ(55, Bar("left"));
    bar->SetPropertyValue("undefine_value_mode", false);
    bar->Update(0.0f);
    EXPECT_EQ(5, Bar("left"));
}

TEST_F(ProgressBars, TheBarColourIsBothColoursTogether) {
    struct Case {
        const char* color;
        const char* barColor;
        const char* result;
    } cases[] = {
        {"white", "WHITE", "ffffffff"},
        {"0x80FFFFFF", "red", "80ff0000"},
        // A text that is no colour leaves the other colour as it is.
        {"0xFF00FF00", "nonsense", "ff00ff00"},
        {"nonsense", "0x00FFFFFF", "ffffff"},
    };
    for (const Case& c : cases) {
        bar->SetPropertyValue("color", c.color);
        bar->SetPropertyValue("bar_color", c.barColor);
        bar->Update(0.0f);
        // The result is hexadecimal without leading zeros, so the zero alpha of 0x00FFFFFF gives
        // "ffffff".
        EXPECT_EQ(c.result, Part("bar").GetPropertyValue<std::string>("color")) << c.color << " " << c.barColor;
        // The frame keeps the colour text as it was set, even one that is no colour.
        EXPECT_EQ(c.color, Part("bar_frame").GetPropertyValue<std::string>("color"));
    }
}

TEST_F(ProgressBars, DefaultsAndLinkedProperties) {
    bar->SetPropertyValue("color_font_bar", "red");
    bar->SetPropertyValue("value_text_dy", 3);
    bar->SetPropertyValue("texture_frame", "frame");
    EXPECT_EQ("red", Part("progress_string").GetPropertyValue<std::string>("font_color"));
    EXPECT_EQ(3, Part("progress_string").GetPropertyValue<int>("text_dy"));
    EXPECT_EQ("frame", Part("bar_frame").GetPropertyValue<std::string>("texture"));
    EXPECT_EQ("AL_HCLIENT", Part("bar_frame").GetPropertyValue<std::string>("align"));
    EXPECT_EQ("TAL_CENTER", Part("progress_string").GetPropertyValue<std::string>("text_align"));

    bar->SetPropertyValue("bar_color", "red");
    bar->SetPropertyValue("adjust_bounds", true);
    bar->ApplyDefaultProperties();
    // The fixture had set 57, so this 0 comes from the defaults.
    EXPECT_EQ(0, bar->GetPropertyValue<int>("value"));
    EXPECT_EQ("WHITE", bar->GetPropertyValue<std::string>("bar_color"));
    EXPECT_FALSE(bar->GetPropertyValue<bool>("adjust_bounds"));
    EXPECT_EQ(2000, bar->GetPropertyValue<int>("time_one_loop"));
}

}  // namespace
