// Layouts place controls on a grid or a circle; typed property values type their texts and put
// back class defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/dynamic/DynamicGroupsFixture.h"
#include "Game/gui/dynamic/RadialLayout.h"
#include "Game/gui/dynamic/RectangularLayout.h"
#include "Game/gui/dynamic/TypedPropertyValue.h"

namespace DynamicTest {
namespace {

using GUI::Dynamic::LayoutSlot;
using GUI::Dynamic::LayoutSlots;
using Position = std::pair<int, int>;

// Owns the controls the tests make, through raw pointers. The slots only point at them: they die
// with the test body, and TearDown deletes the controls afterwards.
class DynamicLayoutsTest : public DynamicGroupsTest {
protected:
    void TearDown() override {
        // Controls go first, while the interface they were created in is still up.
        for (GUI::BaseComponent* control : controls) delete control;
        DynamicGroupsTest::TearDown();
    }
    // Slots on panels of those sizes.
    LayoutSlots Slots(const std::vector<std::pair<int, int>>& sizes) {
        LayoutSlots slots;
        for (const auto& [w, h] : sizes) {
            GUI::BaseComponent* panel = GUI::Application::Instance().CreateComponent("PANEL");
            // Recorded right after creation, so that TearDown deletes the panel even when an
            // assertion ends the test early.
            controls.push_back(panel);
            panel->SetPropertyValue("width", GUI::PropertyValue(w));
            panel->SetPropertyValue("height", GUI::PropertyValue(h));
            slots.push_back(std::make_unique<LayoutSlot>(0, 0, panel));
        }
        return slots;
    }
    // Reads back where Arrange put the controls, in slot order. Every slot passed in must hold a
    // control, so a list with a gap can't be given here.
    static std::vector<Position> Positions(const LayoutSlots& slots) {
        std::vector<Position> out;
        for (const auto& slot : slots)
            out.emplace_back(Int(*slot->GetControl(), "left"), Int(*slot->GetControl(), "top"));
        return out;
    }
    std::vector<GUI::BaseComponent*> controls;
};

TEST_F(DynamicLayoutsTest, GridRowsBreakAfterTheColumnsAndTakeTheTallestSlot) {
    // Three columns with an offset of 4: each step is 10 + 4 = 14, so the third slot is at 28 and
    // the fourth starts a new row at (0, 14).
    LayoutSlots five = Slots({{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}});
    GUI::Dynamic::RectangularLayout(3, 4).Arrange(five, 0, 0);
    EXPECT_EQ(Positions(five), (std::vector<Position>{{0, 0}, {14, 0}, {28, 0}, {0, 14}, {14, 14}}));

    // The second panel, 30 high, sets the height of the first row. The fourth slot goes back to
    // the left edge at 5, and its top is 5 + 30 + 2 = 37.
    LayoutSlots mixed = Slots({{10, 10}, {10, 30}, {10, 20}, {10, 10}});
    GUI::Dynamic::RectangularLayout(3, 2).Arrange(mixed, 5, 5);
    EXPECT_EQ(Positions(mixed)[3], (Position{5, 37})) << "30 + the offset below the first row";

    LayoutSlots one = Slots({{10, 10}, {10, 10}});
    GUI::Dynamic::RectangularLayout(0, 0).Arrange(one, 0, 0);
    EXPECT_EQ(Positions(one), (std::vector<Position>{{0, 0}, {10, 0}})) << "no columns: one row";
}

TEST_F(DynamicLayoutsTest, CircleStartsAtTheAngleAndTurnsEitherWay) {
    // Positions are top left corners, so half a panel (10) gives the centre: {140, 90} is centred
    // at (150, 100), to the right of (100, 100). Four slots are a quarter turn apart. With false
    // the second one lies above the centre, with true below it; the first and third are the same
    // both ways.
    LayoutSlots slots = Slots({{20, 20}, {20, 20}, {20, 20}, {20, 20}});
    GUI::Dynamic::RadialLayout(0.0f, 51.0f, false).Arrange(slots, 100, 100);
    EXPECT_EQ(Positions(slots), (std::vector<Position>{{140, 90}, {90, 40}, {40, 90}, {90, 140}}));
    GUI::Dynamic::RadialLayout(0.0f, 51.0f, true).Arrange(slots, 100, 100);
    EXPECT_EQ(Positions(slots), (std::vector<Position>{{140, 90}, {90, 140}, {40, 90}, {90, 40}}));
    // No expectation follows: arranging an empty list merely has to return.
    LayoutSlots none;
    GUI::Dynamic::RadialLayout(0.0f, 51.0f, false).Arrange(none, 0, 0);
}

TEST_F(DynamicLayoutsTest, GapsAreCountedAndKeepTheirOwnSize) {
    LayoutSlots slots = Slots({{10, 10}});
    // A slot made without a control is a gap with a size of its own, here 7 by 3. SetWidth changes
    // the width to 12 and leaves the height, so the panel after it starts at 12 + 1 = 13.
    slots.insert(slots.begin(), std::make_unique<LayoutSlot>(7, 3));
    slots[0]->SetWidth(12);
    EXPECT_EQ(slots[0]->GetWidth(), 12);
    EXPECT_EQ(slots[0]->GetHeight(), 3);
    GUI::Dynamic::RectangularLayout(5, 1).Arrange(slots, 0, 0);
    EXPECT_EQ(Int(*slots[1]->GetControl(), "left"), 13);
}

TEST_F(DynamicLayoutsTest, ValueTextsAreTyped) {
    // A number at the start is enough for a float, as "-1.5x" shows, and booleans must be in lower
    // case. "inform" and "nan" guard against the C number parsers, which would read them as
    // infinity and not-a-number.
    const struct {
        const char* text;
        int type;
    } cases[] = {
        {"12", GUI::VT_FLOAT},     {"-1.5x", GUI::VT_FLOAT}, {"true", GUI::VT_BOOL},
        {"false", GUI::VT_BOOL},   {"True", GUI::VT_STRING}, {"abc", GUI::VT_STRING},
        {"inform", GUI::VT_STRING}, {"nan", GUI::VT_STRING}, {"", GUI::VT_STRING},
    };
    for (const auto& c : cases) EXPECT_EQ(GUI::Dynamic::TypePropertyValueText(c.text).GetType(), c.type) << c.text;
    EXPECT_FLOAT_EQ(GUI::Dynamic::TypePropertyValueText("12").GetFloat(), 12.0f);
    GUI::Dynamic::TypedPropertyValue named("alpha", "0.5");
    std::string name;
    named.GetName(name);
    EXPECT_EQ(name, "alpha");
    // Without a name the id is -1 and the value stays empty, although "0.5" would type as a float.
    GUI::Dynamic::TypedPropertyValue unnamed("", "0.5");
    EXPECT_EQ(unnamed.GetId(), -1);
    EXPECT_TRUE(unnamed.GetValue().IsEmpty());
}

// Another value of the same type.
GUI::PropertyValue Changed(const GUI::PropertyValue& value) {
    // Keeps the type, so that a comparison with the original differs by value alone: 1 gives 2,
    // true gives false, "a" gives "ax". Types without a case of their own are turned into text.
    switch (value.GetType()) {
        case GUI::VT_INT: return GUI::PropertyValue(value.GetInt() + 1);
        case GUI::VT_BOOL: return GUI::PropertyValue(!value.GetBool());
        case GUI::VT_FLOAT: return GUI::PropertyValue(value.GetFloat() + 1.0f);
        default: return GUI::PropertyValue(value.GetString() + "x");
    }
}

TEST_F(DynamicLayoutsTest, DefaultsComeBackOnlyForPropertiesTheClassLists) {
    GUI::BaseComponent* label = GUI::Application::Instance().CreateComponent("LABEL");
    controls.push_back(label);
    // The skin lists every property of a label: the test leaves one out (the application goes
    // with the test).
    std::vector<GUI::NamedPropertyValue>& defaults = GUI::Application::Instance().FindDefaultProperties("LABEL");
    // The first entry stays listed and the last is removed, so they must be two different entries.
    ASSERT_GE(defaults.size(), 2u) << "the sample skin lists defaults for labels";
    const GUI::NamedPropertyValue listed = defaults.front();
    // Copied before pop_back destroys the entry that holds the name.
    const std::string unlisted = defaults.back().name;
    defaults.pop_back();
    label->SetPropertyValue(listed.name, Changed(listed.value));
    const GUI::PropertyValue mine = Changed(label->GetProperty(GUI::GetPropertyId(unlisted)));
    label->SetPropertyValue(unlisted, mine);
    // If the change had not taken effect, the check for the restored default below would pass
    // without proving anything.
    ASSERT_FALSE(GUI::PropertyValue::Equals(label->GetProperty(GUI::GetPropertyId(listed.name)), listed.value));
    std::vector<GUI::Dynamic::TypedPropertyValue> values{{listed.name, "1"}, {unlisted, "1"}};
    // Both values carry the text "1", yet neither property is expected to take it: the listed one
    // returns to its class default, and the one removed from the list keeps the value set above.
    GUI::Dynamic::ApplyPropertyValueList(*label, values);
    EXPECT_TRUE(GUI::PropertyValue::Equals(label->GetProperty(GUI::GetPropertyId(listed.name)), listed.value))
        << listed.name;
    EXPECT_TRUE(GUI::PropertyValue::Equals(label->GetProperty(GUI::GetPropertyId(unlisted)), mine)) << unlisted;
}

}  // namespace
}  // namespace DynamicTest
