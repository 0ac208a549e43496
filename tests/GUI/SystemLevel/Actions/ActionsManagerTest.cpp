#include "GUI/SystemLevel/Actions/ActionsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/DefaultAction.h"
#include "GUI/SystemLevel/GuiTestSupport.h"

namespace {

using GUI::ActionsManager;

TEST(ActionsManager, AnUnknownNameIsRecordedOnceAndAnsweredByTheDefaultAction) {
    ActionsManager manager;
    GUI::Action* fallback = manager.FindAction("Nobody");
    ASSERT_NE(nullptr, fallback);
    EXPECT_EQ("DefaultAction", fallback->GetName());
    EXPECT_EQ(fallback, manager.FindAction("Nobody"));
    EXPECT_EQ(1u, manager.GetMissingNames().size());
    EXPECT_EQ(nullptr, manager.FindRegisteredAction("Nobody"));
    EXPECT_EQ(1u, manager.GetMissingNames().size());
}

TEST(ActionsManager, FallbackNamesAnotherAction) {
    ActionsManager manager;
    std::vector<std::string> runs;
    manager.RegisterAction(new GuiTest::RecordingAction("Close", &runs));
    // The name asked for first is still recorded as missing, though the fallback was found.
    EXPECT_EQ("Close", manager.FindActionWithFallback("Missing", "Close")->GetName());
    EXPECT_EQ(1u, manager.GetMissingNames().count("Missing"));
    EXPECT_FALSE(manager.RegisterAction(nullptr));
}

class Stubborn : public GuiTest::RecordingAction {
public:
    Stubborn() : RecordingAction("Stubborn", nullptr) {}
    // Answers with the wanted state itself, so this action can be switched on but refuses to be
    // switched off.
    bool CanChangeEnabled(bool enabled) const override { return enabled; }
};

TEST(ActionsManager, SetAllEnabledAsksEachAction) {
    ActionsManager manager;
    auto* plain = new GuiTest::RecordingAction("Plain", nullptr);
    auto* stubborn = new Stubborn();
    manager.RegisterAction(plain);
    manager.RegisterAction(stubborn);
    manager.SetAllEnabled(false);
    EXPECT_FALSE(plain->IsEnabled());
    // The refusal concerns this action alone; the plain one has been disabled by the same call.
    EXPECT_TRUE(stubborn->IsEnabled());
    manager.SetAllEnabled(true);
    EXPECT_TRUE(plain->IsEnabled());
}

// The displaced action stays with the manager (event slots may still point at it) and goes with
// it: the sanitizer finds neither a leak nor a double delete.
TEST(ActionsManager, ASecondRegistrationOfANameIsAnAssertionAndTheNewActionWins) {
    GuiTest::Boxes boxes;
    ActionsManager manager;
    auto* first = new GuiTest::RecordingAction("Twice", nullptr);
    auto* second = new GuiTest::RecordingAction("Twice", nullptr);
    manager.RegisterAction(first);
    // The assertion only shows a box here and the registration goes on, hence the true.
    EXPECT_TRUE(manager.RegisterAction(second));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Action Twice already registered!"));
    EXPECT_EQ(second, manager.FindRegisteredAction("Twice"));
}

TEST(DefaultAction, ReportsTheActionNameItStandsFor) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    GUI::DefaultAction action;
    action.ActionExecute(nullptr, nullptr, nullptr, nullptr);
    // Without an "action_name" parameter there is nothing to report, so no box appears.
    EXPECT_TRUE(boxes.All().empty());

    action.GetParameters().Add("action_name", GUI::PropertyValue("OpenShop"));
    action.ActionExecute(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(errors.Contains("Action not found for OpenShop"));
    EXPECT_THAT(boxes.All().back().text, testing::HasSubstr("Action not found.\r\nSee log for details"));

    action.GetParameters().Clear();
    action.GetParameters().Add("action_name", GUI::PropertyValue(1));
    // A parameter of the wrong type is not treated like a missing one: reading the name as a
    // string throws.
    EXPECT_THROW(action.ActionExecute(nullptr, nullptr, nullptr, nullptr), GUI::bad_get);
}

TEST(ActionParameters, MissingParametersAreReportedAndReadAsNothing) {
    GuiTest::LogLines errors(1);
    GUI::ActionParameters parameters;
    parameters.Add("n", GUI::PropertyValue(3));
    EXPECT_EQ(3, parameters.GetInt("n"));
    // Only the throw matters here, so the result is cast to void.
    EXPECT_THROW((void)parameters.GetString("n"), GUI::bad_get);
    // A missing parameter reads as 0 or an empty string and leaves a log line, so a caller cannot
    // tell it from a real 0 by the value alone.
    EXPECT_EQ(0, parameters.GetInt("m"));
    EXPECT_EQ("", parameters.GetString("m"));
    EXPECT_TRUE(errors.Contains("ActionParameters::ParameterNotExist:  m"));
}

}  // namespace
