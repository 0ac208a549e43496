/*
 * Checks a message's life as a container: its parameters are added, looked up by name or index,
 * dropped, and written out as text. The target is held either as a component pointer or as names,
 * and several tests check which of the two is in use.
 */
#include "GUI/SystemLevel/Messages/InterfaceMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::InterfaceMessage;
using GUI::PropertyValue;

TEST(InterfaceMessage, FindsTheFirstParameterOfAName) {
    InterfaceMessage message(GUI::MT_PROPERTIES_CHANGE, "w", "c");
    message.AddParameter("x", PropertyValue(1));
    message.AddParameter("x", PropertyValue(2));
    EXPECT_EQ(1, message.GetParameterValueByName("x").GetInt());
    // Names are case-sensitive, and a miss returns a reference to one shared empty value, which is
    // why addresses are compared.
    EXPECT_EQ(&GUI::EmptyPropertyValue(), &message.GetParameterValueByName("X"));
    EXPECT_EQ(2, message.GetParameterValueByIndex(1).GetInt());
    EXPECT_EQ(2, message.GetParameterCount());
    // ResetParameters drops the parameters but keeps the target; Clear also resets the type to -1
    // and empties the names.
    message.ResetParameters();
    EXPECT_EQ(0, message.GetParameterCount());
    EXPECT_EQ("c", message.GetTargetComponentName());
    message.Clear();
    EXPECT_EQ(-1, message.GetType());
    EXPECT_EQ("", message.GetTargetWindowName());
}

TEST(InterfaceMessage, TakesSixtyNineParametersAndRefusesTheSeventieth) {
    GuiTest::Boxes boxes;
    InterfaceMessage message;
    // Fills indexes 0 to 68, which is all a message holds.
    for (int i = 0; i < 69; ++i) message.AddParameter("p", PropertyValue(i));
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
    // The extra parameter is dropped with one assertion, and the count stays at 69.
    message.AddParameter("p", PropertyValue(69));
    EXPECT_EQ(69, message.GetParameterCount());
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, testing::HasSubstr("Too much parameters in message. Increase parameter count"));
    // Index 69 is one past the last valid one. Unlike a lookup by a missing name, this is a fatal
    // error.
    EXPECT_THROW(message.GetParameterByIndex(69), GuiTest::FatalErrorThrown);
}

TEST(InterfaceMessage, ATargetComponentCanBeTurnedIntoItsName) {
    std::unique_ptr<GuiTest::TestPanel> panel(GuiTest::Make<GuiTest::TestPanel>("TestPanel", "panel"));
    InterfaceMessage message;
    message.SetTargetComponent(panel.get());
    // The pointer is cleared once the name is taken, so the message no longer refers to the
    // component itself.
    message.ConvertTargetToName();
    EXPECT_EQ(nullptr, message.GetTargetComponent());
    EXPECT_EQ("panel", message.GetTargetComponentName());
}

}  // namespace

namespace {

TEST(InterfaceMessage, DumpsItsTypeTargetAndFilledParameters) {
    std::unique_ptr<GuiTest::TestPanel> panel(GuiTest::Make<GuiTest::TestPanel>("TestPanel", "panel"));
    GUI::InterfaceMessage message(GUI::MT_MOUSELCLICK, "WIN", "named");
    message.AddParameter("x", GUI::PropertyValue(3));
    // A parameter without a value is left out of the dump, though it was added between the two
    // others.
    message.AddParameter("empty", GUI::PropertyValue());
    message.AddParameter("s", GUI::PropertyValue("t"));
    std::ostringstream out;
    message.Dump(out);
    EXPECT_EQ("*\nMT_MOUSELCLICK WIN named\nx  int 3\ns  string t\n\n\n", out.str());

    // A target component takes the place of the stored name, so the dump says "panel" and not
    // "named".
    message.SetTargetComponent(panel.get());
    std::ostringstream recorded;
    message.Dump(recorded);
    EXPECT_EQ(0u, recorded.str().find("*\nMT_MOUSELCLICK WIN panel\n"));

    GuiTest::LogLines errors(1);
    std::ostringstream failed;
    // A stream that has already failed takes no output, and Dump reports that in the error log.
    failed.setstate(std::ios::failbit);
    message.Dump(failed);
    EXPECT_TRUE(errors.Contains("Streaming error!"));
}

}  // namespace
