/*
 * Checks Counter, a control that steps through a list of text values with two buttons and shows
 * the current one in its label. The fixture makes a counter and attaches a listener that records
 * each value it is told. Values() writes the properties and runs an update, which is the point
 * where they take effect; after it the tests step by method or by click. They then compare the
 * label, the value property and the listener's record.
 */
#include "GUI/StdControls/Counter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/StdControls/CounterListener.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using testing::ElementsAre;

struct Listener : GUI::CounterListener {
    void OnCounterChanged(const std::string& value, GUI::Counter*) override { told.push_back(value); }
    std::vector<std::string> told;
};

class Counters : public GuiTest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        counter.reset(GuiTest::Make<GUI::Counter>("Counter", "speed"));
        ASSERT_NE(nullptr, counter);
        // SetListener answers whether the component is a counter, so a failure here means the
        // listener was never attached.
        ASSERT_TRUE(GUI::Counter::SetListener(&listener, counter.get()));
    }
    void Values(const std::string& values, bool cycled) {
        counter->SetPropertyValue("counter_values", values);
        counter->SetPropertyValue("cycled", cycled);
        // Writing the properties changes nothing on show until the update has run.
        counter->Update(0.0f);
    }
    std::string Shown() const {
        const std::string value = counter->GetPropertyValue<std::string>("value");
        // Every call also checks that the label agrees with the value property, so a test that
        // uses Shown() covers both.
        EXPECT_EQ(value, counter->FindChild("label")->GetPropertyValue<std::string>("caption"));
        return value;
    }

    std::unique_ptr<GUI::Counter> counter;
    Listener listener;
};

TEST_F(Counters, EmptyPiecesAreDroppedAndTheFirstValueIsShown) {
    Values("1x,2x;;4x", false);
    // Commas and semicolons both separate values. The empty piece between the two semicolons is
    // dropped, which leaves three.
    EXPECT_THAT(counter->GetValues(), ElementsAre("1x", "2x", "4x"));
    EXPECT_EQ("1x", Shown());
    // Applying the values counts as a change, so the listener hears of the first value without any
    // step.
    EXPECT_THAT(listener.told, ElementsAre("1x"));
    // The label and the two step buttons.
    EXPECT_EQ(3u, counter->GetChildren().size());
}

TEST_F(Counters, TheEndsWrapOnlyWhenCycled) {
    struct Case {
        bool cycled;
        bool increment;
        std::string shown;
        std::vector<std::string> told;
    };
    // Each case takes one step past an end: up from "4x" or down from "1x". Without cycling the
    // value stays and the listener is not told.
    const Case cases[] = {
        {false, true, "4x", {}},
        {false, false, "1x", {}},
        {true, true, "1x", {"1x"}},
        {true, false, "4x", {"4x"}},
    };
    for (const Case& c : cases) {
        counter.reset(GuiTest::Make<GUI::Counter>("Counter", "speed"));
        GUI::Counter::SetListener(&listener, counter.get());
        Values("1x,2x,4x", c.cycled);
        if (c.increment) {
            // Two steps lead from "1x" to "4x", the last value. The decrement cases are already at
            // their end.
            counter->Increment();
            counter->Increment();
        }
        // Forgets what the set-up steps told, so only the step under test is compared.
        listener.told.clear();
        if (c.increment)
            counter->Increment();
        else
            counter->Decrement();
        EXPECT_EQ(c.shown, Shown()) << c.cycled << c.increment;
        EXPECT_EQ(c.told, listener.told) << c.cycled << c.increment;
    }
}

TEST_F(Counters, OneCycledValueIsToldAgainAndNoValuesShowNothing) {
    Values("only", true);
    listener.told.clear();
    // The step wraps from the only value back to itself and is told although nothing looks
    // different.
    counter->Increment();
    EXPECT_THAT(listener.told, ElementsAre("only"));

    Values("", true);
    EXPECT_TRUE(counter->GetValues().empty());
    EXPECT_EQ("", Shown());
    listener.told.clear();
    counter->Decrement();
    EXPECT_TRUE(listener.told.empty());
    counter->Increment();
    EXPECT_THAT(listener.told, ElementsAre(""));
}

TEST_F(Counters, NewValuesOrAWrittenValueApplyAtTheNextUpdate) {
    Values("a;b;c", false);
    counter->SetPropertyValue("value", "c");
    counter->Update(0.0f);
    // The written value is looked up among the values: "c" is the third, so the index becomes 2.
    EXPECT_EQ("c", Shown());
    EXPECT_EQ(2u, counter->GetCurrentIndex());
    counter->SetPropertyValue("counter_values", "x,y");
    EXPECT_EQ("c", Shown());
    counter->Update(0.0f);
    // The new list starts from its first value again.
    EXPECT_EQ("x", Shown());
    // A value that is none of the values changes nothing.
    counter->SetPropertyValue("value", "z");
    counter->Update(0.0f);
    // The label is read directly because Shown() also demands that the value property match, and
    // "z" has just been written there.
    EXPECT_EQ("x", counter->FindChild("label")->GetPropertyValue<std::string>("caption"));
}

TEST_F(Counters, ClicksOnTheButtonsStepAndOnlyCountersTakeAListener) {
    Values("1x,2x,4x", false);
    const GUI::InputEvent click = GuiTest::MouseEvent(GUI::InputEvent::RELEASE, 0, 0);
    // The click goes to the button child, so this covers the link from the button to the counter
    // and not only the step itself.
    counter->FindChild("but_inc")->AsVisual()->EmulateClick(click);
    EXPECT_EQ("2x", Shown());
    counter->FindChild("but_dec")->AsVisual()->EmulateClick(click);
    EXPECT_EQ("1x", Shown());

    std::unique_ptr<GUI::BaseComponent> label(GuiTest::Make<GUI::BaseComponent>("Label", "label"));
    EXPECT_FALSE(GUI::Counter::SetListener(&listener, label.get()));
}

}  // namespace
