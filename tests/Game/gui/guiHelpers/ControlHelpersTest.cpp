/*
 * Exercises helpers that find controls by name and drag them, read their tags, set counters, click
 * them by key or draw textures into them. Every test runs with its own window open on top, because
 * the lookups search the top window. Key tests feed events one at a time to a single object and
 * compare its answer code and side effects after each. The drawing test compares the quads that
 * the recording render received.
 */
#include "Game/gui/guiHelpers/ControlHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/Actions/ActionParameters.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/WindowTestSupport.h"
#include "Game/gui/guiHelpers/ButtonHotKey.h"
#include "Game/gui/guiHelpers/DrawTextureInControl.h"
#include "engine/core/DebugCapture.h"

namespace {

using GUI::InputEvent;
using GuiTest::KeyEvent;

// The sample interface with "CONTROLS_SAMPLE" (at 100, 200) open on top.
class ControlHelpers : public GuiTest::InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Start();
        // The window can open only in a started interface. A failure here skips the test body, but
        // TearDown still runs.
        ASSERT_TRUE(window.Open(2, 0));
    }
    void TearDown() override {
        // Closed while the interface still exists.
        window.Close();
        InterfaceTest::TearDown();
    }
    static GUI::BaseComponent* Find(const std::string& name) {
        return GUI::Application::Instance().FindComponentInTopWindow(name);
    }
    static int Int(const std::string& component, const char* property) {
        // The component must exist in the top window, as the result of Find is used directly.
        return Find(component)->GetPropertyValue<int>(std::string(property));
    }

    // Declared before the window, which is given its address: members are destroyed in reverse
    // order, so the log outlives the window.
    std::vector<std::string> log;
    GuiTest::HookWindow window{"CONTROLS_SAMPLE", &log};
};

TEST_F(ControlHelpers, ADragActionMovesTheControlOrItsAncestor) {
    GUI::ActionParameters parameters;
    parameters.Add("dx", GUI::PropertyValue(5));
    parameters.Add("dy", GUI::PropertyValue(0));
    // With no source control the named one is moved directly: left goes from 10 to 15, and top
    // stays at 40 because dy is 0.
    EXPECT_TRUE(Game::Ui::ProcessDragAction("level", nullptr, parameters));
    EXPECT_EQ(15, Int("level", "left"));
    EXPECT_EQ(40, Int("level", "top"));
    // From one of its parts; not from a control beside it.
    EXPECT_TRUE(Game::Ui::ProcessDragAction("level", Find("options_scroller"), parameters));
    EXPECT_EQ(20, Int("level", "left"));
    EXPECT_FALSE(Game::Ui::ProcessDragAction("level", Find("name"), parameters));
    EXPECT_EQ(20, Int("level", "left"));

    xDebug::eCapture reports;
    EXPECT_FALSE(Game::Ui::ProcessDragAction("x", nullptr, parameters));
    ASSERT_EQ(1u, reports.Warnings().size());
    EXPECT_EQ("ProcessDragAction failed - can not find control: 'x'", reports.Warnings()[0].text);
}

TEST_F(ControlHelpers, TagsActivityAndCounters) {
    GUI::BaseComponent* name = Find("name");
    name->SetPropertyValue("tag", std::string("kind=edit;id=7;"));
    std::string out = "untouched";
    // The value is the text between the prefix and the next end mark, "7" here. If either mark is
    // missing, the call returns false and the output keeps its old text.
    EXPECT_TRUE(Game::Ui::ExtractFromTag(*name, "id=", ";", out));
    EXPECT_EQ("7", out);
    out = "untouched";
    EXPECT_FALSE(Game::Ui::ExtractFromTag(*name, "id=", "!", out));
    EXPECT_FALSE(Game::Ui::ExtractFromTag(*name, "size=", ";", out));
    EXPECT_EQ("untouched", out);

    EXPECT_TRUE(Game::Ui::IsControlActive("name"));
    name->SetPropertyValue("active", false);
    EXPECT_FALSE(Game::Ui::IsControlActive("name"));
    // An empty or unknown name counts as inactive and is no error.
    EXPECT_FALSE(Game::Ui::IsControlActive(""));
    EXPECT_FALSE(Game::Ui::IsControlActive("missing"));

    xDebug::eCapture reports;
    // This control is not a counter, so the call leaves one error report.
    Game::Ui::SetCounterValue("2x", name, nullptr);
    ASSERT_EQ(1u, reports.Errors().size());
    EXPECT_EQ("bad speed counter control class!", reports.Errors()[0].text);
    GUI::BaseComponent* speed = GUI::Application::Instance().FindComponent("SAMPLE_COUNTER", "speed");
    ASSERT_NE(nullptr, speed);
    // The text "4x" selects index 2, counted from zero.
    Game::Ui::SetCounterValue("4x", speed, nullptr);
    EXPECT_EQ(2u, static_cast<GUI::Counter*>(speed)->GetCurrentIndex());

    // The names are appended: an entry already in the list stays in front.
    std::vector<std::string> textures{"first"};
    Game::Ui::ListInterfaceTextures(textures);
    ASSERT_GT(textures.size(), 1u);
    EXPECT_EQ("first", textures.front());
    EXPECT_NE(textures.end(), std::find(textures.begin(), textures.end(), "BTN_OK"));
}

TEST_F(ControlHelpers, AHotKeyPressesThenClicksTheButtonOnce) {
    std::vector<std::string> clicks;
    GuiTest::RegisterRecordingAction("HotKeyClickRecorder", &clicks);
    GUI::BaseComponent* truck = Find("options_scroller");
    // The recorder hangs on the left click event, so the log grows by a completed click and not by
    // a mere press.
    truck->SetEventAction(GUI::MT_MOUSELCLICK, "HotKeyClickRecorder", true);
    Game::Ui::ButtonHotKey hotKey(GUI::HotKey(KeyEvent(InputEvent::PRESS, 30)), &window, "options_scroller");

    // The steps share one hot key object, so their order matters, and clicks is the running total.
    // Its own key is answered with 2 whether or not a click follows, another key with 0. A click
    // needs a press and then a release: the last release adds none, since key 31 came between.
    struct Step {
        uint32_t flags;
        uint32_t scanCode;
        int answer;
        std::size_t clicks;
    } steps[] = {
        {InputEvent::RELEASE, 30, 2, 0},  // a lone release
        {InputEvent::PRESS, 30, 2, 0},
        {InputEvent::RELEASE, 30, 2, 1},
        {InputEvent::PRESS, 30, 2, 1},
        {InputEvent::PRESS, 31, 0, 1},    // another key forgets the press
        {InputEvent::RELEASE, 30, 2, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.answer, hotKey.Process(KeyEvent(step.flags, step.scanCode))) << step.flags << " " << step.scanCode;
        EXPECT_EQ(step.clicks, clicks.size()) << step.flags << " " << step.scanCode;
    }
}

TEST_F(ControlHelpers, AHoldModeActsOnPressAndReleaseOnly) {
    // The handlers return 5 and 6, which differ from the 2 and 0 the mode answers by itself, so
    // the test can tell when a handler's answer is passed on.
    struct Recording : Game::Ui::ButtonHoldMode {
        using ButtonHoldMode::ButtonHoldMode;
        int OnPress(const InputEvent&) override {
            calls.push_back("press");
            return 5;
        }
        int OnRelease(const InputEvent&) override {
            calls.push_back("release");
            return 6;
        }
        std::vector<std::string> calls;
    };
    bool held = false;
    Recording mode(GUI::HotKey(KeyEvent(InputEvent::PRESS, 30)), &held);
    EXPECT_EQ(5, mode.Process(KeyEvent(InputEvent::PRESS, 30)));
    EXPECT_TRUE(held);
    // A repeated press while held is answered with 2 and does not reach OnPress; a second release
    // is treated the same way.
    EXPECT_EQ(2, mode.Process(KeyEvent(InputEvent::PRESS, 30)));
    EXPECT_EQ(6, mode.Process(KeyEvent(InputEvent::RELEASE, 30)));
    EXPECT_EQ(2, mode.Process(KeyEvent(InputEvent::RELEASE, 30)));
    mode.Process(KeyEvent(InputEvent::PRESS, 30));
    // Another key ends the hold: OnRelease runs, as the fourth log entry shows, but the answer is
    // 0 and not the handler's 6.
    EXPECT_EQ(0, mode.Process(KeyEvent(InputEvent::PRESS, 31)));
    EXPECT_FALSE(held);
    EXPECT_EQ((std::vector<std::string>{"press", "release", "press", "release"}), mode.calls);
}

TEST_F(ControlHelpers, ATextureIsFittedIntoTheControlAsOneQuad) {
    // A 200 x 200 control: 201 x 201 with its last row and column.
    GUI::BaseComponent* root = window.GetRootComponent();
    root->SetPropertyValue("width", 200);
    root->SetPropertyValue("height", 200);
    // Applies the new size before the absolute position is read; the expected boxes are built from
    // that position.
    root->Update(0.0f);
    const GUI::Rect at = root->AsVisual()->GetAbsolutePosition();
    const auto box = [&at](int left, int top, int right, int bottom) {
        return GUI::RectCorners::Box(static_cast<float>(at.x + left), static_cast<float>(at.y + top),
                                     static_cast<float>(at.x + right), static_cast<float>(at.y + bottom));
    };
    TestSupport::RecordingTexture* texture = render.AddTexture("picture", 100, 50);

    // Without stretching the 2:1 shape is kept. A width of 201 gives a height of 100 in whole
    // units, and half of the 101 left over is 50, so the last row is 50 + 100 - 1 = 149.
    struct Case {
        bool stretch;
        GUI::RectCorners rect;
    } cases[] = {
        {false, box(0, 50, 200, 149)},  // 201 x 100, 50 down
        {true, box(0, 0, 200, 200)},
    };
    for (const Case& c : cases) {
        // Drops the draws of the case before, so that exactly one is expected each time.
        render.Clear();
        Game::Ui::DrawTextureInControl(texture, "CONTROLS_SAMPLE", "CONTROLS_SAMPLE", c.stretch);
        const auto draws = render.OfKind(TestSupport::RecordedDraw::Kind::Texture);
        ASSERT_EQ(1u, draws.size());
        EXPECT_EQ(c.rect, draws[0].rect) << c.stretch;
        EXPECT_EQ((GUI::Color{255, 255, 255, 255}), draws[0].colour);
        // The whole texture is used in both cases; fitting changes the quad and crops nothing.
        EXPECT_EQ(GUI::RectCorners::FullTexture(), draws[0].quads[0].uv);
    }

    // Nothing for an empty texture or a missing control; the sized form takes its own size.
    render.Clear();
    Game::Ui::DrawTextureInControl(render.AddTexture("empty", 0, 0), "CONTROLS_SAMPLE", "CONTROLS_SAMPLE", false);
    Game::Ui::DrawTextureInControl(texture, "CONTROLS_SAMPLE", "missing", false);
    EXPECT_TRUE(render.OfKind(TestSupport::RecordedDraw::Kind::Texture).empty());
    // The given 50 x 50 replaces the texture's 100 x 50. A square fits the square control exactly,
    // so it is filled even without stretching.
    Game::Ui::DrawTextureInControlSized(texture, "CONTROLS_SAMPLE", "CONTROLS_SAMPLE", 50, 50, false);
    EXPECT_EQ(box(0, 0, 200, 200), render.OfKind(TestSupport::RecordedDraw::Kind::Texture).at(0).rect);
}

}  // namespace
