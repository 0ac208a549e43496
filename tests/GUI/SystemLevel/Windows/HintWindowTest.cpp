#include "GUI/SystemLevel/Windows/HintWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GUI/StdControls/ControlFixture.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/HintLayout.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/WindowTestSupport.h"

namespace {

using GUI::InputEvent;
using GUI::Rect;
using GuiTest::HookWindow;

// The sample's "HINT" (a label "hint_text" in "TEST8": 8 pixels a character, 16 a line) and a
// window "PAGE" filling the 1024 x 768 screen, with a component "near" in its upper left quarter
// and "far" in its lower right one.
class Hints : public GuiTest::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        ASSERT_NE(nullptr, loaded.AddSample("hint.xml"));
        page = GuiTest::MakeVisual("PAGE", 0, 0, 1024, 768);
        near = GuiTest::MakeVisual("near", 100, 100, 50, 20, page);
        far = GuiTest::MakeVisual("far", 800, 600, 50, 20, page);
        near->SetPropertyValue("hint", "Hello");
        far->SetPropertyValue("hint", "Far away");
        loaded.Add(page);
        hint = std::make_unique<GUI::HintWindow>();
        pageWindow = std::make_unique<HookWindow>("PAGE", nullptr);
        ASSERT_TRUE(pageWindow->Open(2, 0));
    }
    void TearDown() override {
        GUI::Application::Instance().CloseAllWindows();
        hint.reset();
        pageWindow.reset();
        ControlTest::TearDown();
    }
    GUI::BaseComponent& Root() const { return *hint->GetRootComponent(); }
    Rect Shown() const {
        const auto value = [this](const char* name) { return Root().GetPropertyValue<int>(name); };
        return Rect{value("left"), value("top"), value("width"), value("height")};
    }
    std::string Text() const { return Root().GetPropertyValue<std::string>("hint_text"); }
    void Move(int x, int y) { GUI::Application::Instance().GetWindowStack().ProcessEvent(GuiTest::MouseEvent(InputEvent::MOVE, x, y)); }

    GuiTest::LoadedWindows loaded;
    GUI::VisualComponent* page = nullptr;
    GUI::VisualComponent* near = nullptr;
    GUI::VisualComponent* far = nullptr;
    std::unique_ptr<GUI::HintWindow> hint;
    std::unique_ptr<HookWindow> pageWindow;
};

TEST_F(Hints, AHintOpensBesideTheComponentTowardTheMiddleOfTheScreen) {
    EXPECT_FALSE(hint->IsOpened());
    EXPECT_FALSE(Root().GetPropertyValue<bool>("visible"));
    Move(110, 105);
    ASSERT_TRUE(hint->IsOpened());
    EXPECT_EQ(0, hint->GetStackEntry().layer);
    EXPECT_TRUE(Root().GetPropertyValue<bool>("visible"));
    EXPECT_EQ("Hello", Text());
    // Five characters and two spaces wide, one line high, at the component's lower right corner.
    EXPECT_EQ((Rect{149, 119, 56, 16}), Shown());

    Move(810, 605);
    ASSERT_TRUE(hint->IsOpened());
    EXPECT_EQ("Far away", Text());
    // Ending at the component's upper left corner.
    EXPECT_EQ((Rect{800 - 80, 600 - 16, 80, 16}), Shown());

    // From a component with a hint to one without: the hint closes and stays closed.
    Move(500, 400);
    EXPECT_FALSE(hint->IsOpened());
}

TEST_F(Hints, WhatAComponentShowsDependsOnShowHintAndActive) {
    struct Case {
        bool showHint, active;
        const char* inactiveHint;
        bool opens;
        const char* text;
    };
    const Case cases[] = {
        {true, true, "", true, "Hello"},
        {false, true, "", false, ""},
        {true, false, "Not now", true, "Not now"},
        {true, false, "", false, ""},
    };
    for (const Case& c : cases) {
        near->SetPropertyValue("show_hint", c.showHint);
        near->SetPropertyValue("active", c.active);
        near->SetPropertyValue("inactive_hint", c.inactiveHint);
        hint->OnMouseEnter(near);
        EXPECT_EQ(c.opens, hint->IsOpened()) << c.showHint << c.active << c.inactiveHint;
        if (c.opens) {
            EXPECT_EQ(c.text, Text());
        }
        hint->OnMouseExit(near);
        EXPECT_FALSE(hint->IsOpened());
    }
    hint->SetEnabled(false);
    near->SetPropertyValue("active", true);
    hint->OnMouseEnter(near);
    EXPECT_FALSE(hint->IsOpened());
}

TEST_F(Hints, AWindowWithItsOwnHintTextShowsTheHintItself) {
    // The page's hint bar.
    GuiTest::MakeVisual("hint_bar", 0, 740, 1024, 28, page, "Label");
    page->AddLinkedProperty("hint_text", "hint_bar", "caption");
    page->SetPropertyValue("hint_text", "");
    hint->Open(0, 0);
    hint->OnMouseEnter(near);
    EXPECT_EQ("Hello", page->GetPropertyValue<std::string>("hint_text"));
    EXPECT_FALSE(hint->IsOpened());
    hint->OnMouseExit(near);
    EXPECT_EQ("", page->GetPropertyValue<std::string>("hint_text"));
}

TEST(HintLayout, PlacesTowardTheMiddleAndTheMiddleColumnCountsAsRight) {
    GUI::HintLayout layout;
    layout.SetScreen(1000, 800);
    struct Case {
        Rect target;
        GUI::Point expected;
    };
    const GUI::Size size{60, 20};
    const Case cases[] = {
        {{100, 100, 50, 20}, {149, 119}},
        {{800, 600, 50, 20}, {740, 580}},
        // Centre x = (2 × 450 + 101 - 1) / 2 = 500: not left of the middle.
        {{450, 100, 101, 20}, {390, 119}},
        {{449, 100, 101, 20}, {549, 119}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, layout.Place(size, c.target)) << c.target.x;
    layout.SetSplits(0.25f, 0.5f);
    EXPECT_EQ((GUI::Point{240, 119}), layout.Place(size, Rect{300, 100, 50, 20}));
}

TEST_F(Hints, TheSizeIsTheWidestLinePlusTwoSpacesAtMostAThirdOfTheScreen) {
    GUI::HintLayout layout;
    layout.SetScreen(600, 480);
    struct Case {
        std::string text;
        Rect size;
    };
    const Case cases[] = {
        {"", {}},
        {"Hello", {0, 0, 56, 16}},
        // One separator in a text that fits: measured whole, the "|" with it; shown on two lines.
        {"Hi|Hello\n", {0, 0, 80, 32}},
        // Tags take no room in a colorized label.
        {"<red>Hi</red>", {0, 0, 32, 16}},
        // Lines wider than a third of the screen (200) break at a space that lets them fit...
        {"abcdefghij klmnopqrst uvwxyabcd", {0, 0, 184, 32}},
        // ... and a word without one by count, 200 / 8 characters, the pad coming on top.
        {"abcdefghijklmnopqrstuvwxy abcd", {0, 0, 216, 32}},
        // Two separators break a short text; a line after the first keeps its leading "|".
        {"a|bb|c", {0, 0, 40, 48}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.size, layout.Measure(c.text, &Root())) << c.text;
    EXPECT_EQ("a|b", GUI::HintLayout::PrepareText("a\nb||\n"));

    // Without a "hint_text" label, or with a font that does not exist, there is nothing to show.
    EXPECT_EQ(Rect{}, layout.Measure("Hello", page));
    Root().FindChild("hint_text")->SetPropertyValue("font", "NO_SUCH_FONT");
    EXPECT_EQ(Rect{}, layout.Measure("Hello", &Root()));
}

}  // namespace
