// The application's message stack: delivery, nesting, its limits and diagnostics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/GuiTestSupport.h"
#include "GUI/SystemLevel/Messages/InputMessagesSpy.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"

namespace {

using GUI::Application;
using GuiTest::Make;
using GuiTest::TestPanel;
using testing::HasSubstr;

// Runs a hook for every delivered property change; lives as long as the process, since the
// application keeps spies without owning them.
struct HookSpy : GUI::InputMessagesSpy {
    // The call is counted before the hook runs, so deliveries that a hook itself causes are
    // counted as well. Without a hook the spy only counts.
    int OnMessage(int, GUI::BaseComponent* component) override {
        ++calls;
        if (hook) hook(component);
        return 0;
    }
    std::function<void(GUI::BaseComponent*)> hook;
    int calls = 0;
};

// Creates and registers the spy at the first call only, so later calls do not add it a second
// time. All tests share this one object, which is why the fixture resets its hook, its count and
// its active flag.
HookSpy& Spy() {
    static HookSpy* spy = [] {
        auto* made = new HookSpy();
        made->types = {GUI::MT_PROPERTIES_CHANGE};
        Application::Instance().AddInputMessagesSpy(made, false);
        return made;
    }();
    return *spy;
}

// Builds a window MSGWIN from a root and one child panel and enters it in the loaded windows by
// hand, so messages can be addressed by name without any resource files.
class MessageStack : public testing::Test {
protected:
    void SetUp() override {
        root = Make<TestPanel>("TestPanel", "MSGWIN");
        panel = Make<TestPanel>("TestPanel", "panel");
        root->AddChild(panel);
        app.GetLoadedWindows().Add("MSGWIN", root);
        Spy().hook = nullptr;
        Spy().calls = 0;
        Spy().active = true;
    }
    void TearDown() override {
        // The spy outlives the test, and its hook may hold references to local variables of the
        // test body, which are gone by now. It is therefore switched off and emptied before the
        // rest is taken down.
        Spy().active = false;
        Spy().hook = nullptr;
        // Some tests leave messages open or are cut short by an exception. The application is a
        // single instance, so the leftovers would show up in the next test.
        app.ResetMessageStack();
        app.GetLoadedWindows().Clear();
        app.SetPropertyChangeSpy(false, "", "");
    }

    Application& app = Application::Instance();
    TestPanel* root = nullptr;
    TestPanel* panel = nullptr;
};

TEST_F(MessageStack, AMessageReachesItsComponentAndTheSpies) {
    // The window is registered as "MSGWIN"; names in messages are matched without regard to case.
    app.BeginMessage("msgwin", "panel", GUI::MT_PROPERTIES_CHANGE);
    EXPECT_TRUE(app.IsBuildMessage());
    EXPECT_TRUE(app.AddParameter("left", 4));
    // EndMessage delivers the message and returns how many are still on the stack: 0 here, as this
    // was the only one.
    EXPECT_EQ(0, app.EndMessage());
    EXPECT_FALSE(app.IsBuildMessage());
    EXPECT_EQ(4, panel->GetPropertyValue<int>("left"));
    EXPECT_EQ(1, Spy().calls);

    // This form takes the component itself instead of a window name and a component name.
    app.BeginMessage(panel, GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("text", "direct");
    app.EndMessage();
    EXPECT_EQ("direct", panel->GetPropertyValue<std::string>("text"));
}

TEST_F(MessageStack, AMessageForAWindowThatIsNotLoadedIsDropped) {
    GuiTest::LogLines errors(1);
    app.BeginMessage("NOWINDOW", "panel", GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("left", 4);
    // The result is 0 just as after a delivery, and no error is logged, so the sender gets no sign
    // that the message was dropped.
    EXPECT_EQ(0, app.EndMessage());
    EXPECT_EQ(0, panel->GetPropertyValue<int>("left"));
    EXPECT_EQ(0, Spy().calls);
    EXPECT_TRUE(errors.lines.empty());

    // So is a message for a component the window lacks.
    app.BeginMessage("MSGWIN", "nobody", GUI::MT_PROPERTIES_CHANGE);
    EXPECT_EQ(0, app.EndMessage());
}

TEST_F(MessageStack, AHandlerMaySendItsOwnMessageMeanwhile) {
    int countInside = -1;
    Spy().hook = [&](GUI::BaseComponent* component) {
        // The spy also sees the inner message, whose target is the panel. Without this check each
        // delivery would send another one until the stack overflows.
        if (component != root) return;
        app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
        // The root has already taken its new value when the spy is called: it reads 10 here and
        // sends 10 + 1 = 11 to the panel.
        app.AddParameter("left", root->GetPropertyValue<int>("left") + 1);
        // The outer message stays on the stack while it is being delivered, so ending the inner
        // one leaves 1.
        countInside = app.EndMessage();
    };
    app.BeginMessage("MSGWIN", "MSGWIN", GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("left", 10);
    EXPECT_EQ(0, app.EndMessage());
    EXPECT_EQ(1, countInside);
    EXPECT_EQ(11, panel->GetPropertyValue<int>("left"));
}

TEST_F(MessageStack, AHandlerThatLeavesAMessageOpenIsAMismatch) {
    GuiTest::Boxes boxes;
    Spy().hook = [&](GUI::BaseComponent*) {
        Spy().hook = nullptr;
        app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    };
    app.BeginMessage("MSGWIN", "MSGWIN", GUI::MT_PROPERTIES_CHANGE);
    EXPECT_EQ(0, app.EndMessage());
    // The mismatch is noticed when the outer message ends, and it is an assertion, not a fatal
    // error, so EndMessage still returns.
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("GUI: BeginMessage/EndMessage mismatch!"));
    // The abandoned message went with the one that was delivered.
    EXPECT_FALSE(app.IsBuildMessage());
    EXPECT_EQ(0, app.GetMessageCount());
}

TEST_F(MessageStack, TheSeventeenthNestedMessageIsFatal) {
    GuiTest::Boxes boxes;
    int depth = 0;
    // Each delivery sends one more message from inside the previous one, so none of them can leave
    // the stack.
    Spy().hook = [&](GUI::BaseComponent*) {
        ++depth;
        app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
        app.EndMessage();
    };
    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    EXPECT_THROW(app.EndMessage(), GuiTest::FatalErrorThrown);
    // The first message comes from the test and the hook adds one per call. After 15 calls the
    // stack holds 16 messages, so the 16th call is the one whose BeginMessage asks for place 17
    // and fails.
    EXPECT_EQ(16, depth);
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Fatal));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("StackArray<16>: overflow 17"));
}

TEST_F(MessageStack, TheSeventiethParameterIsReported) {
    GuiTest::Boxes boxes;
    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    // The values 0 to 68 fill the 69 places a message has for parameters.
    for (int i = 0; i < 69; ++i) app.AddParameter("left", i);
    EXPECT_EQ(0, boxes.Count(xPlatform::eBoxKind::Assertion));
    app.AddParameter("left", 69);
    ASSERT_EQ(1, boxes.Count(xPlatform::eBoxKind::Assertion));
    EXPECT_THAT(boxes.All()[0].text, HasSubstr("last_parameter_index < MESSAGE_PARAM_SIZE - 1"));
    EXPECT_EQ(69, app.GetTopMessage()->GetParameterCount());
    app.EndMessage();
    // The parameter with 69 was not stored. The stored ones are applied in order, so the last of
    // them, 68, is what remains in the panel.
    EXPECT_EQ(68, panel->GetPropertyValue<int>("left"));
}

TEST_F(MessageStack, MisuseWithoutAMessageIsAnAssertion) {
    GuiTest::Boxes boxes;
    GuiTest::LogLines errors(1);
    EXPECT_FALSE(app.AddParameter("left", 1));
    EXPECT_TRUE(errors.Contains("Message not yet built! parameter= left"));
    EXPECT_THAT(boxes.All().back().text, HasSubstr("Message not built yet.\r\nSee log for details"));
    EXPECT_EQ(0, app.EndMessage());
    // The refused AddParameter raised the first box, so the one at index 1 belongs to EndMessage.
    EXPECT_THAT(boxes.All()[1].text, HasSubstr("Trying to close not opened message!"));

    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    // A second message may begin only while another is being delivered, as in a handler. Here the
    // first is still being built, which is an assertion.
    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    EXPECT_THAT(boxes.All().back().text, HasSubstr("!IsBuildMessage()"));
}

TEST_F(MessageStack, AMessageUnderConstructionSurvivesItsTargetByName) {
    // Has the same name as the panel in MSGWIN but belongs to no window, so a message wrongly sent
    // by name alone would show up in that panel.
    std::unique_ptr<TestPanel> doomed(Make<TestPanel>("TestPanel", "panel"));
    app.BeginMessage(doomed.get(), GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("left", 8);
    // Replaces the pointer in the message by names. It has to happen before the component is
    // deleted, or EndMessage would deliver to a dead object.
    app.SafeConvertCurrentMessage();
    EXPECT_EQ(nullptr, app.GetTopMessage()->GetTargetComponent());
    EXPECT_EQ("panel", app.GetTopMessage()->GetTargetComponentName());
    doomed.reset();
    // Addressed by name only now (and to no loaded window): the deleted component is not touched.
    EXPECT_EQ(0, app.EndMessage());
    EXPECT_EQ(0, panel->GetPropertyValue<int>("left"));
}

TEST_F(MessageStack, DumpsAndThePropertySpy) {
    GuiTest::LogLines debug(0);
    // The spy logs changes of one property of one component; the second message of this test sets
    // "text" and so leaves no such line.
    app.SetPropertyChangeSpy(true, "panel", "left");
    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("left", 3);
    app.DumpMessage(*app.GetTopMessage());
    app.EndMessage();
    EXPECT_TRUE(debug.Contains("component name = panel property name = left"));
    const std::string header = "/+++++++++++++++ message MT_PROPERTIES_CHANGE for window MSGWIN +++++++++++++++/";
    EXPECT_TRUE(debug.Contains(header));
    // The closing line is as long as the header: two slashes and header.size() - 2 plus signs
    // between them.
    EXPECT_TRUE(debug.Contains("/" + std::string(header.size() - 2, '+') + "/"));
    EXPECT_TRUE(debug.Contains("left  int 3"));

    debug.lines.clear();
    app.BeginMessage("MSGWIN", "panel", GUI::MT_PROPERTIES_CHANGE);
    app.AddParameter("text", "x");
    app.EndMessage();
    EXPECT_FALSE(debug.Contains("component name = "));
}

}  // namespace
