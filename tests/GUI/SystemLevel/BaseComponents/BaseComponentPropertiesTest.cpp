/*
 * Exercises the property store of a single component: declaration with a default, typed reads,
 * writes with and without a lock, and the bulk operations built on them, such as defaults,
 * difference lists, localization and dumps. A write first has to pass the checks for a known
 * property, a lock and a differing value, and only then stores the value and marks the component
 * and its subtree changed. Update clears those marks, so tests that look at them call it first.
 * Log lines and message boxes are captured by local objects, which turns error reports into values
 * the tests can compare.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Interfaces/LocalizerInterface.h"

namespace {

using GUI::PropertyValue;
using GuiTest::Make;
using GuiTest::TestPanel;
using testing::ElementsAre;
using testing::HasSubstr;

class ComponentProperties : public testing::Test {
protected:
    // The marks left by building the tree would hide what a test does, so Update(0) clears them at
    // the end.
    void SetUp() override {
        panel.reset(Make<TestPanel>("TestPanel", "panel"));
        child = Make<TestPanel>("TestPanel", "child");
        panel->AddChild(child);
        panel->Update(0);
    }
    std::unique_ptr<TestPanel> panel;
    TestPanel* child = nullptr;
};

TEST_F(ComponentProperties, DeclaredPropertiesHoldTheirDefaults) {
    EXPECT_TRUE(panel->GetPropertyValue<bool>("visible"));
    EXPECT_EQ(0, panel->GetPropertyValue<int>("left"));
    EXPECT_EQ("", panel->GetPropertyValue<std::string>("text"));
    EXPECT_EQ(1.0f, panel->GetProperty(GUI::GetPropertyId("scale")).GetFloat());
    EXPECT_EQ("float", panel->GetPropertyTypeName("scale"));
    EXPECT_TRUE(panel->HasProperty(GUI::GetPropertyId("left")));
    EXPECT_FALSE(panel->HasProperty(GUI::GetPropertyId("value")));
    // Compares addresses, not values: a property the component lacks is answered with one shared
    // empty object.
    EXPECT_EQ(&GUI::EmptyPropertyValue(), &panel->GetProperty(GUI::GetPropertyId("value")));
}

TEST_F(ComponentProperties, AnAcceptedWriteMarksTheComponentAndItsSubtreeChanged) {
    EXPECT_TRUE(panel->SetPropertyValue("left", 10));
    EXPECT_EQ(10, panel->GetPropertyValue<int>("left"));
    EXPECT_TRUE(panel->IsChanged());
    EXPECT_TRUE(panel->IsSubtreeChanged());
    // A parent's own property marks the children too, although nothing was written to them.
    EXPECT_TRUE(child->IsChanged());
}

// False also means that the value was already there, so callers cannot take it as a sign of
// refusal alone.
TEST_F(ComponentProperties, WritingTheStoredValueChangesNothing) {
    EXPECT_FALSE(panel->SetPropertyValue("left", 0));
    EXPECT_FALSE(panel->IsChanged());
    EXPECT_FALSE(child->IsChanged());
}

TEST_F(ComponentProperties, ALockedPropertyRefusesOrdinaryWrites) {
    // The third argument both writes and locks. From then on an ordinary write of 4 is refused and
    // 3 stays, while another write with the argument set gets through.
    EXPECT_TRUE(panel->SetPropertyValue("left", 3, true));
    EXPECT_TRUE(panel->IsPropertyLocked(GUI::GetPropertyId("left")));
    EXPECT_FALSE(panel->SetPropertyValue("left", 4));
    EXPECT_EQ(3, panel->GetPropertyValue<int>("left"));
    EXPECT_TRUE(panel->SetPropertyValue("left", 4, true));
    EXPECT_EQ(4, panel->GetPropertyValue<int>("left"));
}

// A write replaces the type along with the value: "12" turns the int property into a string and is
// not converted to the number 12.
TEST_F(ComponentProperties, WritesCopyTheTypeOfTheValue) {
    EXPECT_TRUE(panel->SetPropertyValue("left", "12"));
    EXPECT_EQ("string", panel->GetPropertyTypeName("left"));
}

TEST_F(ComponentProperties, AWriteToAPropertyTheComponentLacksIsRefused) {
    GuiTest::LogLines errors(1);
    // Another class declares "value", so the name is known and the refusal is silent. A name that
    // no class declares is logged instead, as the next test shows.
    EXPECT_FALSE(panel->SetPropertyValue("value", 1));
    EXPECT_TRUE(errors.lines.empty());
}

TEST_F(ComponentProperties, AWriteAboveTheIdLimitIsReportedWithItsContext) {
    GuiTest::LogLines errors(1);
    // Set so that the message has a template name to print. The parent and the root are both the
    // panel here.
    child->SetTemplate(false, "tmpl");
    EXPECT_FALSE(child->SetPropertyValue("no class declares this", 1));
    ASSERT_EQ(1u, errors.lines.size());
    EXPECT_THAT(errors.lines[0], HasSubstr("[GUISetPropertyValueById() ] Invalid property no class declares this (id="));
    EXPECT_THAT(errors.lines[0],
                HasSubstr(") control 'child' (parent 'panel', template 'tmpl', root 'panel', window 'NULL')"));
}

// A typed read must match the stored type exactly, and an int is not turned into a bool. In the
// tests the fatal error arrives as an exception, so the code after the read can still run.
TEST_F(ComponentProperties, AWrongTypedReadIsTheFatalTypeConflict) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    try {
        (void)panel->GetPropertyValue<bool>("left");
        FAIL() << "no fatal error";
    } catch (const GuiTest::FatalErrorThrown& error) {
        EXPECT_STREQ(
            "Type conflict - \nComponent Class Name  = TestPanel\nComponent Name = panel\nProperty Name = left\n"
            "Type Expected = bool\nCurrent Type = int",
            error.what());
    }
    EXPECT_TRUE(errors.Contains("[GUIGetPropertyValue() ] Type conflict - "));
    // A missing property has the empty type, which also conflicts with int. Code that is unsure
    // whether a property exists has to use HasProperty or GetProperty, which do not fail.
    EXPECT_THROW((void)panel->GetPropertyValue<int>("value"), GuiTest::FatalErrorThrown);
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Current Type = EmptyType"));
}

TEST_F(ComponentProperties, ARepeatedDeclarationKeepsTheFirstValueAndReportsAnotherType) {
    GuiTest::LogLines debug(0);
    // The call still returns the id, but the string offered does not replace the int 0. The
    // mismatch shows up just in the log.
    EXPECT_EQ(GUI::GetPropertyId("left"), panel->AddProperty("left", "text"));
    EXPECT_EQ(0, panel->GetPropertyValue<int>("left"));
    EXPECT_TRUE(debug.Contains("Loaded property type not connected with real type!"));
    EXPECT_TRUE(debug.Contains("type to assign =  string"));
    EXPECT_TRUE(debug.Contains("type expected =  int"));
}

TEST_F(ComponentProperties, DefaultValuesOfTheClassAreAppliedWithoutLocking) {
    // Must be a reference, as the assignment below has to reach the table held by the Application.
    auto& defaults = GUI::Application::Instance().FindDefaultProperties("TestPanel");
    defaults = {{"left", PropertyValue(7)}, {"text", PropertyValue("hello")}};
    panel->SetPropertyValue("text", "mine", true);
    panel->ApplyDefaultProperties();
    // The table outlives this panel, so the entries are taken out again before other tests create
    // or fill a TestPanel.
    defaults.clear();
    EXPECT_EQ(7, panel->GetPropertyValue<int>("left"));
    // The locked text refuses the default "hello", which shows that defaults go in as ordinary
    // writes.
    EXPECT_EQ("mine", panel->GetPropertyValue<std::string>("text"));
}

TEST_F(ComponentProperties, TheDifferenceListHoldsEveryPropertyAndAppliesBack) {
    panel->SetPropertyValue("left", 9);
    panel->RebuildDifferenceList();
    std::vector<std::string> names;
    for (const auto& entry : panel->GetDifferenceList()) names.push_back(entry.name);
    // Just "left" differs from its default, yet the list holds the untouched properties as well,
    // in the order of GetPropertyNames.
    EXPECT_THAT(names, testing::UnorderedElementsAre("visible", "effect_enabled", "left", "scale", "text", "font"));
    EXPECT_EQ(names, panel->GetPropertyNames());

    // The list is a plain value that can be moved between components of one class. Nothing changes
    // in the child until ApplyDifferenceList runs.
    child->GetDifferenceList() = panel->GetDifferenceList();
    child->ApplyDifferenceList();
    EXPECT_EQ(9, child->GetPropertyValue<int>("left"));
}

// Replaces a leading '#' with "L:", so "#title" becomes "L:title". Text that is empty or lacks the
// mark is left as it is and reported with false.
class PrefixLocalizer : public GUI::LocalizerInterface {
public:
    bool Localize(std::string& text) override {
        if (text.empty() || text[0] != '#') return false;
        text = "L:" + text.substr(1);
        return true;
    }
};

TEST_F(ComponentProperties, LocalizesTheStringPropertiesOfTheSubtreeInPlace) {
    panel->SetPropertyValue("text", "#title");
    child->SetPropertyValue("font", "#font");
    // Makes a declared string property hold an int. Localization goes by the type stored now, so
    // the 5 is passed over.
    child->SetPropertyValue("text", 5);
    panel->Update(0);
    PrefixLocalizer localizer;
    panel->LocalizeStrings(localizer);
    EXPECT_EQ("L:title", panel->GetPropertyValue<std::string>("text"));
    EXPECT_EQ("L:font", child->GetPropertyValue<std::string>("font"));
    EXPECT_EQ(5, child->GetPropertyValue<int>("text"));
    // The texts were replaced in place without the change marks that SetPropertyValue would set.
    EXPECT_FALSE(panel->IsChanged());
}

// A localizer that knows no "#missing" and says so, as the game's strict table does.
class StrictLocalizer : public PrefixLocalizer {
public:
    bool Localize(std::string& text) override {
        // Searches for the key anywhere in the text, so "#missing_too" throws as well.
        if (text.find("#missing") != std::string::npos) throw std::runtime_error("ERROR: Localization error: " + text + " is not found.");
        return PrefixLocalizer::Localize(text);
    }
};

// The exception stops the one text that caused it. The next property of the same control and the
// controls below it are still localized.
TEST_F(ComponentProperties, ATextTheLocalizerLacksKeepsItsKeyWithAnErrorNamingWindowAndControl) {
    panel->SetPropertyValue("text", "#missing");
    panel->SetPropertyValue("font", "#font");
    child->SetPropertyValue("text", "#title");
    panel->Update(0);
    StrictLocalizer localizer;
    GuiTest::LogLines errors(1);
    panel->LocalizeStrings(localizer);
    EXPECT_EQ("#missing", panel->GetPropertyValue<std::string>("text"));
    EXPECT_EQ("L:font", panel->GetPropertyValue<std::string>("font")) << "the rest of the control";
    EXPECT_EQ("L:title", child->GetPropertyValue<std::string>("text")) << "and of the tree";
    EXPECT_TRUE(errors.Contains("GUI localization error: window: panel, control: panel; ERROR: Localization error: #missing is not found."));

    child->SetPropertyValue("text", "#missing_too");
    child->Update(0);
    GuiTest::LogLines more(1);
    // Starts at the child, and the message still names panel as the window, so the name is found
    // by going up the parents and not taken from where the call began.
    child->LocalizeStrings(localizer);
    EXPECT_TRUE(more.Contains("window: panel, control: child; ")) << "named by its window";
}

TEST_F(ComponentProperties, ReportedValuesAreKeptByName) {
    // TestPanel declares no "checked", and still the value is accepted: reported values are kept
    // apart from the properties. A second report under the same name replaces the first.
    panel->SetReportedValue("checked", true);
    EXPECT_TRUE(panel->GetReportedValue("checked").GetBool());
    panel->SetReportedValue("checked", false);
    EXPECT_FALSE(panel->GetReportedValue("checked").GetBool());
    panel->ClearReportedValues();
    EXPECT_EQ(GUI::VT_EMPTY, panel->GetReportedValue("checked").GetType());
}

TEST_F(ComponentProperties, DumpsEveryPropertyWithItsValue) {
    std::ostringstream out;
    panel->DumpProperties(out);
    EXPECT_THAT(out.str(), testing::StartsWith("\n/********************************** window panel properties dump "));
    EXPECT_THAT(out.str(), HasSubstr("\nleft =  int 0\n"));
    // An empty string leaves the blank after the type name, which the expected text has to
    // include.
    EXPECT_THAT(out.str(), HasSubstr("\ntext =  string \n"));
    EXPECT_THAT(out.str(), testing::EndsWith("/******************************************************************/\n\n"));

    GuiTest::LogLines errors(1);
    std::ostringstream bad;
    // A stream that is already bad leads to a log line and not to an exception.
    bad.setstate(std::ios::badbit);
    panel->DumpProperties(bad);
    EXPECT_TRUE(errors.Contains("BaseComponent::DumpProperties: stream invalid!"));
}

}  // namespace
