// The hint panel of the main game window: tag parsing, the timing of a control's hint, growing,
// the layout of its sections and a layout that cannot be measured.
#include "Game/gui/interface/windows/frames/HintPanel.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"

namespace {

using Game::Ui::HintContent;
using Game::Ui::HintPanel;
using Game::Ui::HintSettings;

// Each row gives a tag, the expected return value and the texts the parse must leave. An unknown
// key such as magic is skipped and parsing goes on past the tab to name. An unclosed section is
// dropped without spoiling the closed ones before it, so "name{A} about{B" still succeeds with A
// alone. An empty text does not count as a hint, so "name{}" fails.
TEST(HintTag, KeysOfATagSetTheirTexts) {
    struct Case {
        const char* tag;
        bool result;
        const char* name;
        const char* about;
    };
    const Case cases[] = {
        {"name{A} about{B}", true, "A", "B"},
        {"NAME{A}", true, "A", ""},
        {"foo{x}", false, "", ""},
        {"{x}", false, "", ""},
        {"name{A} about{B", true, "A", ""},
        {"about{B", false, "", ""},
        {"magic{fire}\tname{A}", true, "A", ""},
        {"name{}", false, "", ""},
    };
    for (const Case& c : cases) {
        HintContent content;
        // Stale text is planted here to show that clearing happens even when the parse fails:
        // "about{B" returns false, yet its single opening brace is enough to empty state.
        content.state = "old";
        EXPECT_EQ(Game::Ui::ParseHintTag(c.tag, content), c.result) << c.tag;
        EXPECT_EQ(content.name, c.name) << c.tag;
        EXPECT_EQ(content.about, c.about) << c.tag;
        EXPECT_EQ(content.state, "") << c.tag << ": a tag with braces clears the hint first";
    }
}

// Failure has two outcomes for the caller: without a brace the earlier content survives, while a
// tag with a brace that yields nothing leaves the content empty.
TEST(HintTag, ATagWithoutBracesLeavesTheHintAlone) {
    for (const char* tag : {"", "plain text"}) {
        HintContent content;
        content.name = "kept";
        EXPECT_FALSE(Game::Ui::ParseHintTag(tag, content));
        EXPECT_EQ(content.name, "kept");
    }
}

// Drives the panel directly with input messages and tick events, then reads the result both from
// the panel's own state and from the properties of the GUI components.
class HintPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        // A tick counts as 0.05 s, so 0.12 s lies between two ticks (0.10 s) and three (0.15 s).
        // Both times therefore run out on a third tick, clear of any rounding at an exact
        // multiple. Changing either value shifts the tick counts used in the tests below.
        settings.pretimeInterface = 0.12f;
        settings.holdtimeInterface = 0.12f;
        // Long beside what a test lets pass: even the 105 ticks of the growing test come to little
        // more than 5 s.
        settings.updateTime = 100.0f;
        settings.minHeight = 0;
        Use(settings);
    }
    static HintPanel& Panel() { return Window().GetHintPanel(); }
    // Activation belongs here because an inactive panel takes no requests. A test that changes a
    // field of settings calls this again before it sends messages.
    static void Use(const HintSettings& s) {
        Panel().UseSettings(s);
        Panel().SetActive(true);
    }
    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) Panel().HandleEvent(eEvent(HintPanel::EV_INTERFACE_TICK));
    }
    static GUI::BaseComponent* Component(const char* name) {
        return GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, name);
    }
    // A control of the window carrying the tag.
    static GUI::BaseComponent* Tagged(const char* name, const char* tag) {
        // A missing control is passed back as null instead of being dereferenced, so the calling
        // test can assert on it.
        GUI::BaseComponent* control = Component(name);
        if (control) control->SetPropertyValue("tag", GUI::PropertyValue(tag));
        return control;
    }
    // Reads what reached the component, as text, so numbers and flags are compared as strings such
    // as "5" and "true".
    static std::string PanelText(const char* property) { return MainGameWindowTest::ItemText(Component(HintPanel::kComponentName), property); }
    static std::string SectionText(const char* section, const char* property) {
        return MainGameWindowTest::ItemText(Component(section), property);
    }

    HintSettings settings;
};

// Follows one hint through its whole life: request, pre-time, showing, hide request, hold time,
// hidden. The sender is let go only at the end.
TEST_F(HintPanelTest, ATaggedControlShowsAfterThePretimeAndHidesAfterTheHoldtime) {
    GUI::BaseComponent* control = Tagged("game_day_text", "name{A}");
    ASSERT_NE(control, nullptr);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, control);
    EXPECT_TRUE(Panel().IsShowPending());
    Tick(2);
    EXPECT_FALSE(Panel().IsVisible()) << "0.1 s of the 0.12 s pre-time have passed";
    Tick();
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(PanelText("hint_header_name"), "A");
    EXPECT_EQ(PanelText("visible"), "true");

    Panel().OnInputMessage(GUI::MT_MOUSEEXIT, control);
    EXPECT_TRUE(Panel().IsHideRequested());
    // Hiding takes four ticks, not three: one for the height to settle, then 0.05, 0.10 and 0.15 s
    // of hold time, the last of which passes 0.12 s.
    Tick(3);
    EXPECT_TRUE(Panel().IsVisible()) << "the height settles first, then the hold time runs";
    Tick();
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(PanelText("visible"), "false");
    EXPECT_EQ(Panel().Sender(), nullptr);
}

// Entering the second control cancels the hide requested by leaving the first, so the panel goes
// from A to B without disappearing in between.
TEST_F(HintPanelTest, ANewTargetWhileLeavingWaitsWithoutHiding) {
    GUI::BaseComponent* first = Tagged("game_day_text", "name{A}");
    GUI::BaseComponent* second = Tagged("player_gold", "name{B}");
    ASSERT_NE(second, nullptr);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, first);
    Tick(3);
    Panel().OnInputMessage(GUI::MT_MOUSEEXIT, first);
    Panel().OnInputMessage(GUI::MT_ITEM_MOUSEENTER, second);
    EXPECT_TRUE(Panel().IsShowPending());
    EXPECT_FALSE(Panel().IsHideRequested());
    Tick(3);
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(PanelText("hint_header_name"), "A") << "the old hint stays while the new one waits";
    // After three ticks A was still shown; by the sixth B has replaced it, and the sender has
    // changed with the text.
    Tick(3);
    EXPECT_EQ(PanelText("hint_header_name"), "B");
    EXPECT_EQ(Panel().Sender(), second);
}

// The exit comes from a control that never became the sender, so it must not start hiding the hint
// that belongs to the tagged one.
TEST_F(HintPanelTest, AControlWithoutHintLeavesTheShownOneAndExitsOfOtherControlsAreIgnored) {
    GUI::BaseComponent* tagged = Tagged("game_day_text", "name{A}");
    GUI::BaseComponent* plain = Tagged("player_gold", "");
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, tagged);
    Tick(3);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, plain);
    Panel().OnInputMessage(GUI::MT_MOUSEEXIT, plain);
    EXPECT_FALSE(Panel().IsShowPending());
    EXPECT_FALSE(Panel().IsHideRequested());
    EXPECT_EQ(Panel().Content().name, "A");

    // Deactivating also takes down the hint that was on show, not just later requests.
    Panel().SetActive(false);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, tagged);
    EXPECT_FALSE(Panel().IsShowPending()) << "an inactive panel takes no requests";
    EXPECT_FALSE(Panel().IsVisible());
}

// With speedUp at 100 and 0.05 s a tick, the height gains 5 a tick. The third tick only shows the
// panel at height 0; growth starts on the fourth, giving 5, then 10.
TEST_F(HintPanelTest, GrowingTakesSpeedUpTimesAFiftiethOfASecondPerTick) {
    settings.activeResizeShow = true;
    settings.speedUp = 100.0f;
    settings.marginBottom = 30;
    Use(settings);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, Tagged("game_day_text", "name{A}"));
    Tick(3);
    ASSERT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Panel().IsResizing());
    EXPECT_FLOAT_EQ(Panel().CurrentHeight(), 0.0f) << "it grows from the panel's present height";
    Tick();
    EXPECT_FLOAT_EQ(Panel().CurrentHeight(), 5.0f);
    EXPECT_EQ(PanelText("height"), "5");
    Tick();
    EXPECT_FLOAT_EQ(Panel().CurrentHeight(), 10.0f);
    // A hundred ticks allow 500 more units of height. The exact comparison below holds because the
    // last step stops at the target instead of overshooting it.
    Tick(100);
    EXPECT_FALSE(Panel().IsResizing());
    EXPECT_EQ(Panel().CurrentHeight(), static_cast<float>(Panel().TargetHeight()));
    EXPECT_GE(Panel().TargetHeight(), 30);
}

// activeResizeShow is left as the settings start out, and the height is complete on the same tick
// that shows the panel. The short text needs far less than 500, so the minimum decides.
TEST_F(HintPanelTest, WithoutGrowingTheFullHeightComesAtOnceAndNeverBelowTheMinimum) {
    settings.minHeight = 500;
    Use(settings);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, Tagged("game_day_text", "name{A}"));
    Tick(3);
    EXPECT_EQ(Panel().TargetHeight(), 500);
    EXPECT_EQ(PanelText("height"), "500");
    EXPECT_FALSE(Panel().IsResizing());
}

TEST_F(HintPanelTest, SectionsBelowTheCutAreClippedTextsStayVisibleListsHide) {
    settings.activeResizeShow = true;
    // At 20 the panel would gain just 1 unit a tick, and the checks run on the tick that shows it,
    // while its height is still 0. A section with text then stays visible at height 0, whereas the
    // list and the section without text are hidden.
    settings.speedUp = 20.0f;
    Use(settings);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, Tagged("game_day_text", "name{A} extra{B}"));
    Tick(3);
    ASSERT_TRUE(Panel().IsVisible());
    EXPECT_EQ(SectionText("panel_hint_header", "visible"), "true");
    EXPECT_EQ(SectionText("panel_hint_header", "height"), "0") << "nothing of the panel's height is left for it yet";
    EXPECT_EQ(SectionText("panel_hint_secondary", "visible"), "true");
    EXPECT_EQ(SectionText("panel_hint_primary", "visible"), "false") << "an empty text has no height";
    EXPECT_EQ(SectionText("defence_LIST", "visible"), "false");
    const int header = std::stoi(SectionText("panel_hint_header", "top"));
    EXPECT_EQ(header, 0);
}

TEST_F(HintPanelTest, AWidthThatIsNoIntIsReportedOnceAndTheHintStaysAsItWas) {
    GUI::BaseComponent* control = Tagged("game_day_text", "name{A}");
    Component(HintPanel::kComponentName)->SetPropertyValue("width", GUI::PropertyValue("wide"));
    // Capturing starts after the bad width is set, so the count covers only what hovering and
    // ticking report.
    xDebug::eCapture reports;
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, control);
    // The pre-time ends on the third tick, which leaves two more in which a repeated report would
    // show up. The request stays pending throughout.
    Tick(5);
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_TRUE(Panel().IsShowPending());
    EXPECT_EQ(reports.Texts().size(), 1u);
}

// Reset acts at once, with no tick and no hold time, and also sets the section heights back to 0.
TEST_F(HintPanelTest, ResetHidesAndEmptiesTheTexts) {
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, Tagged("game_day_text", "name{A}"));
    Tick(3);
    ASSERT_EQ(PanelText("hint_header_name"), "A");
    Panel().Reset();
    EXPECT_EQ(PanelText("hint_header_name"), "");
    EXPECT_EQ(PanelText("visible"), "false");
    EXPECT_EQ(PanelText("effect_enabled"), "false");
    EXPECT_EQ(SectionText("panel_hint_header", "height"), "0");
}

// The list actions are looked up by their registered names and must reach the same panel as direct
// messages do. The item travels as the third argument.
TEST_F(HintPanelTest, ListItemActionsPassEntriesAndExitsToTheMainPanel) {
    GUI::BaseComponent* item = Tagged("game_day_text", "name{Row}");
    GUI::Action* enter = GUI::ActionsManager::Instance().FindRegisteredAction("ControlList_MouseEnter");
    GUI::Action* exit = GUI::ActionsManager::Instance().FindRegisteredAction("ControlList_MouseExit");
    ASSERT_NE(enter, nullptr);
    ASSERT_NE(exit, nullptr);
    enter->ActionExecute(nullptr, nullptr, item, nullptr);
    EXPECT_TRUE(Panel().IsShowPending());
    EXPECT_EQ(Panel().Sender(), item);
    exit->ActionExecute(nullptr, nullptr, item, nullptr);
    EXPECT_TRUE(Panel().IsHideRequested());
    // An ordinary exit keeps the sender until the hint is hidden. A removal, tested next, drops it
    // at once, since the item may no longer exist when a later refresh would read its tag.
    EXPECT_EQ(Panel().Sender(), item);

    Panel().OnInputMessage(GUI::MT_ITEM_MOUSEENTER, item);
    Panel().OnInputMessage(GUI::MT_ITEM_REMOVED, item);
    EXPECT_TRUE(Panel().IsHideRequested());
    EXPECT_EQ(Panel().Sender(), nullptr) << "a removed item is not read again by a refresh";
    Panel().Refresh();
    EXPECT_EQ(Panel().Sender(), nullptr);
}

TEST_F(HintPanelTest, MessagesWhileAnotherWindowIsOnTopAreIgnored) {
    GUI::BaseComponent* control = Tagged("game_day_text", "name{A}");
    Window().Close();
    // Closing comes first and the panel is then activated again, so the refusal can only come from
    // the window not being on top, not from an inactive panel.
    Panel().SetActive(true);
    Panel().OnInputMessage(GUI::MT_MOUSEENTER, control);
    EXPECT_FALSE(Panel().IsShowPending());
}

}  // namespace
