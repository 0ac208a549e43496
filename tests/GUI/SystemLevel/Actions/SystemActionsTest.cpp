/*
 * Checks the actions that every ActionsManager brings along and the log lines the manager writes.
 * The manager tests catch the log while a manager is created or dumps its missing names, and cut
 * the lines down to their text with TextOf. The window tests build a small component tree and a
 * window of the same name, then close the window by a click or by running an action directly.
 */
#include "GUI/SystemLevel/Actions/SystemActions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/Actions/SystemMessageActions.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "support/RecordingRender.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A log line's text after the prefix, without the line end.
std::string TextOf(const std::string& line) {
    const size_t start = line.find("() ] ");
    // The marker "() ] " is 5 characters long, so the text starts 5 behind it. A line without the
    // marker is kept whole.
    std::string text = line.substr(start == std::string::npos ? 0 : start + 5);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

TEST(ActionsManagerSystemActions, TheManagerStartsWithTheLibrarysActionsInOrder) {
    // The actions are registered while the manager is constructed, so the log has to be caught
    // before that.
    GuiTest::LogLines lines(0);
    GUI::ActionsManager manager;
    std::vector<std::string> registered;
    for (const std::string& line : lines.lines) {
        const std::string text = TextOf(line);
        // rfind with position 0 can match only at the start of the text. The prefix with its two
        // spaces has 20 characters, and the rest is the action's name.
        if (text.rfind("Registering action  ", 0) == 0) registered.push_back(text.substr(20));
    }
    EXPECT_THAT(registered, ElementsAre("OpenWindow", "CloseWindow", "ActionScrollToPrevItem", "ActionScrollToNextItem",
                                        "_SysMsg_OK", "_SysMsg_Yes", "_SysMsg_No"));
    EXPECT_THAT(lines.lines.front(), HasSubstr("Creating manager..."));
}

TEST(ActionsManagerSystemActions, AnUnknownNameIsDumpedOnceBetweenTwoLinesOfItsLength) {
    GUI::ActionsManager manager;
    {
        GuiTest::LogLines lines(0);
        manager.DumpLog();
        // With no missing names, not even the frame is written.
        EXPECT_TRUE(lines.lines.empty());
    }
    manager.FindAction("OpenShopWindow");
    manager.FindAction("OpenShopWindow");
    manager.FindAction("CloseMap");
    // Caught only from here on, so that lines written by the lookups do not count among the five.
    GuiTest::LogLines lines(0);
    manager.DumpLog();
    // As long as the warning line, which has 50 characters.
    const std::string frame(50, '#');
    ASSERT_EQ(5u, lines.lines.size());
    std::vector<std::string> texts;
    for (const std::string& line : lines.lines) texts.push_back(TextOf(line));
    // The names come out sorted, not in the order asked: "CloseMap" was looked up last.
    // "OpenShopWindow" was looked up twice and appears once.
    EXPECT_THAT(texts, ElementsAre(frame, "ActionsManager: Warning! Call unregistered action:", "CloseMap",
                                   "OpenShopWindow", frame));
}

// A loaded window "SHOP" with a button "close" whose click runs "CloseWindow".
class WindowActions : public testing::Test {
protected:
    void SetUp() override {
        GUI::VisualComponent* root = GuiTest::MakeVisual("SHOP", 0, 0, 100, 100);
        button = GuiTest::MakeVisual("close", 0, 0, 20, 20, root);
        button->SetEventAction(GUI::MT_MOUSELCLICK, "CloseWindow", false);
        loaded.Add(root);
        // The window has the same name as the root component, and this name links a click in the
        // tree to the window that is to be closed.
        window = std::make_unique<GuiTest::HookWindow>("SHOP", &log);
    }
    // Runs before the fixture's members are destroyed, so the window is closed while it still
    // exists.
    void TearDown() override { GUI::Application::Instance().CloseAllWindows(); }

    TestSupport::RecordingRender render;
    // Declared before the window, which is given a pointer to it: members are destroyed in reverse
    // order, so the log outlives the window.
    std::vector<std::string> log;
    std::unique_ptr<GuiTest::HookWindow> window;
    GuiTest::LoadedWindows loaded;
    GUI::VisualComponent* button = nullptr;
};

TEST_F(WindowActions, CloseWindowClosesTheWindowOfTheFiringComponentAndAlwaysLogs) {
    GuiTest::LogLines lines(0);
    window->Open(2, 0);
    button->EmulateClick(GuiTest::MouseEvent(GUI::InputEvent::RELEASE, 5, 5));
    EXPECT_FALSE(window->IsOpened());
    EXPECT_TRUE(lines.Contains("CloseWindow:  SHOP"));

    // Not open: only the log line.
    button->EmulateClick(GuiTest::MouseEvent(GUI::InputEvent::RELEASE, 5, 5));
    EXPECT_EQ(2, std::count_if(lines.lines.begin(), lines.lines.end(),
                               [](const std::string& line) { return line.find("CloseWindow:  SHOP") != std::string::npos; }));
}

TEST_F(WindowActions, WithoutARootTheWindowNameIsTheParameter) {
    window->Open(2, 0);
    // This action is made by hand and no manager knows it; with a null root, the name has to come
    // from the parameter.
    GUI::CloseWindow close;
    close.GetParameters().Add("window_name", GUI::PropertyValue("SHOP"));
    close.ActionExecute(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(window->IsOpened());

    // The message box's buttons close their window too, but only when fired by a component.
    window->Open(2, 0);
    GUI::SysMsg_OK ok;
    ok.ActionExecute(button->GetRoot(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(window->IsOpened());
    ok.ActionExecute(button->GetRoot(), button->GetParent(), button, nullptr);
    EXPECT_FALSE(window->IsOpened());
}

TEST(OpenWindowAction, RunningItIsAnAssertionAndNothingElse) {
    GuiTest::Boxes boxes;
    GUI::OpenWindow open;
    open.ActionExecute(nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(1u, boxes.All().size());
    // The box shows the asserted expression. A string literal is never null, so with "!" in front
    // it is false and the assertion fails on each run.
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("!\"Action Execure OpenWindow\""));
}

}  // namespace
