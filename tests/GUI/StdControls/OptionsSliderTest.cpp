#include "GUI/StdControls/OptionsSlider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/StdControls/Button.h"
#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::InputEvent;
using GUI::OptionsSlider;
using testing::ElementsAre;

// A slider "slider" at (0, 0), 200 x 30, with a 10 pixel margin at both ends; its truck and
// buttons 10 x 10, the increment button's place reserved at the right end.
class OptionsSliders : public GuiTest::WindowControlTest {
protected:
    void SetUp() override {
        WindowControlTest::SetUp();
        slider = static_cast<OptionsSlider*>(GuiTest::MakeVisual("slider", 0, 0, 200, 30, root.get(), "OptionsSlider"));
        for (GUI::Button* part : {slider->GetTruck(), slider->GetDecButton(), slider->GetIncButton()}) {
            part->SetPropertyValue("width", 10);
            part->SetPropertyValue("height", 10);
        }
        MakeWindow();
    }
    void Set(const std::string& name, const GUI::PropertyValue& value) {
        slider->SetPropertyValue(name, value);
        Frame();
    }
    int Value() const { return slider->GetPropertyValue<int>("value"); }
    std::string OptionValues() const { return slider->GetPropertyValue<std::string>("option_values"); }
    std::vector<int> Positions() const {
        std::vector<int> positions;
        for (std::size_t i = 0; i < slider->GetOptions().size(); ++i) positions.push_back(slider->OptionPosition(i));
        return positions;
    }
    int TruckLeft() const { return slider->GetTruck()->GetPropertyValue<int>("left"); }
    void Click(int x, int y = 25) {
        Mouse(InputEvent::MOVE, x, y);
        Mouse(InputEvent::PRESS, x, y);
        Mouse(InputEvent::RELEASE, x, y);
        Frame();
    }

    OptionsSlider* slider = nullptr;
};

TEST_F(OptionsSliders, TheOptionListIsBuiltFromTheEndsAndTheInnerValues) {
    EXPECT_THAT(slider->GetOptions(), ElementsAre(0, 10));
    EXPECT_TRUE(slider->GetDents().empty());
    EXPECT_EQ("0;10;", OptionValues());

    struct Case {
        const char* text;
        std::vector<int> options;
        const char* normalised;
    } cases[] = {
        {"5,2;8;5;20", {0, 2, 5, 8, 10}, "0;2;5;8;10;"},
        {" 3x;abc;;-1", {0, 3, 10}, "0;3;10;"},  // "abc" reads 0, at an end: dropped
        {"0;10", {0, 10}, "0;10;"},
    };
    for (const Case& c : cases) {
        Set("option_values", c.text);
        EXPECT_EQ(c.options, slider->GetOptions()) << c.text;
        EXPECT_EQ(c.normalised, OptionValues()) << c.text;
        EXPECT_EQ(c.options.size() - 2, slider->GetDents().size()) << c.text;
    }

    Set("option_values", "5,2;8");
    ASSERT_EQ(3u, slider->GetDents().size());
    // Every dent lies under the truck, which stays the last child.
    const std::vector<GUI::BaseComponent*>& children = slider->GetChildren();
    EXPECT_EQ("options_scroller", children.back()->GetName());
    EXPECT_EQ("dent0", children[children.size() - 2]->GetName());
    // The dents mark the inner options: evenly at 50, 100, 150, less half a dent (30 wide).
    EXPECT_EQ(35, slider->GetDents()[0]->GetPropertyValue<int>("left"));
    EXPECT_EQ(135, slider->GetDents()[2]->GetPropertyValue<int>("left"));

    // Swapped ends are put right; equal ends give two equal options and the truck at the start.
    Set("left_value", 12);
    EXPECT_EQ(10, slider->GetPropertyValue<int>("left_value"));
    EXPECT_EQ(12, slider->GetPropertyValue<int>("right_value"));
    Set("right_value", 10);
    EXPECT_THAT(slider->GetOptions(), ElementsAre(10, 10));
}

TEST_F(OptionsSliders, EvenAndProportionalPlacesAndSnapping) {
    Set("slider_hspace", 10);
    Set("option_values", "2;5;8");
    EXPECT_THAT(Positions(), ElementsAre(10, 55, 100, 145, 190));

    // A click left of the midpoint 77.5 between 55 and 100 chooses 2, at 78 it chooses 5.
    Click(77);
    EXPECT_EQ(2, Value());
    EXPECT_EQ(50, TruckLeft());
    Click(78);
    EXPECT_EQ(5, Value());
    EXPECT_EQ(95, TruckLeft());

    Set("proportional_distribution", true);
    EXPECT_THAT(Positions(), ElementsAre(10, 46, 100, 154, 190));
    // A value between options goes to the nearest by position.
    Set("value", 6);
    EXPECT_EQ(5, Value());
    Set("proportional_distribution", false);
    Set("value", 7);
    EXPECT_EQ(5, Value());  // even mode: the option at or below it
}

TEST_F(OptionsSliders, ButtonsStepThroughTheOptionsAndStopAtTheEnds) {
    Set("option_values", "5");
    Set("button_width", 10);
    EXPECT_EQ(190, slider->GetIncButton()->GetPropertyValue<int>("left"));
    const int incX = 195, decX = 5, y = 5;
    Click(incX, y);
    EXPECT_EQ(5, Value());
    Click(incX, y);
    Click(incX, y);
    EXPECT_EQ(10, Value());
    Click(decX, y);
    EXPECT_EQ(5, Value());
    Click(decX, y);
    Click(decX, y);
    EXPECT_EQ(0, Value());
}

TEST_F(OptionsSliders, AnInactiveSliderHidesItsTruckAndIgnoresClicksAndDrags) {
    Set("option_values", "5");
    Set("active", false);
    EXPECT_FALSE(slider->GetTruck()->GetPropertyValue<bool>("visible"));
    EXPECT_FALSE(slider->GetIncButton()->GetPropertyValue<bool>("active"));
    Click(150);
    Click(195, 5);
    EXPECT_EQ(0, Value());

    Set("active", true);
    EXPECT_TRUE(slider->GetTruck()->GetPropertyValue<bool>("visible"));
    Click(150);
    EXPECT_EQ(10, Value());
    // The truck follows a drag freely, within the track, and snaps where it ends.
    slider->GetTruck()->OnDrag(GuiTest::MouseEvent(InputEvent::MOVE, 80, 5));
    EXPECT_EQ(80, TruckLeft());
    slider->GetTruck()->OnDrag(GuiTest::MouseEvent(InputEvent::MOVE, 500, 5));
    EXPECT_EQ(195, TruckLeft());
    slider->GetTruck()->OnEndDrag(GuiTest::MouseEvent(InputEvent::RELEASE, 80, 5));
    EXPECT_EQ(5, Value());
}

}  // namespace
