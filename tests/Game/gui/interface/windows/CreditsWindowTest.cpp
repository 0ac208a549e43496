// The credits over the sample skin's "credits_text": a text as high as its viewport, the loop back
// to the top, and the keys that close the window.
#include "Game/gui/interface/windows/CreditsWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/SetRegistry.h"

namespace {

using Game::Ui::CreditsWindow;

class CreditsWindowTest : public FrontEndTest::FrontEndCampaigns {
protected:
    static CreditsWindow& Window() { return *CreditsWindow::Instance(); }
    static void Frame() { eEvent(xScene::EV_FRAME).Send(); }
    static void SetViewport(int height) {
        GUI::BaseComponent* text = GUI::Application::Instance().FindComponent("CREDITS", CreditsWindow::kText);
        ASSERT_NE(text, nullptr);
        text->SetPropertyValue("height", GUI::PropertyValue(height));
    }
    bool Warned() const {
        for (const xDebug::eReport& report : warnings.Warnings())
            if (report.text == "credits: text height is eqal to the viewport height - using default scrolling delta") return true;
        return false;
    }

    xDebug::eCapture warnings;
};

TEST_F(CreditsWindowTest, ATextAsHighAsItsViewportScrollsByTheDefaultStep) {
    // As plain text the caption's margins are words, so its height stops following the viewport
    // and the viewport can be made as high as the text.
    GUI::BaseComponent* text = GUI::Application::Instance().FindComponent("CREDITS", CreditsWindow::kText);
    ASSERT_NE(text, nullptr);
    text->SetPropertyValue("formatted_mode", GUI::PropertyValue(false));
    ASSERT_TRUE(Window().Open(2, 0));
    EXPECT_FALSE(Warned());
    for (int i = 0; i < 8 && Window().ScrollStep() != CreditsWindow::kDefaultStep; ++i) {
        Window().Close();
        SetViewport(Window().TextHeight());
        Window().Open(2, 0);
    }
    ASSERT_EQ(Window().ScrollStep(), CreditsWindow::kDefaultStep);
    EXPECT_TRUE(Warned());

    // Past the end the credits start again from the top.
    float last = Window().ScrollPosition();
    bool wrapped = false;
    for (int i = 0; i < 2000 && !wrapped; ++i) {
        Frame();
        wrapped = Window().ScrollPosition() < last;
        last = Window().ScrollPosition();
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(Window().ScrollPosition(), 0.0f);
}

TEST_F(CreditsWindowTest, TheStepFollowsTheSpeed) {
    CreditsWindow::RegisterTunables();
    auto* speed = dynamic_cast<xSet::eFloat*>(xSet::Search("zqcreditsScrollSpeed", xSet::eType::Float));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->Get(), 1.0f);
    SetViewport(1000);
    speed->Set(2.0f);
    ASSERT_TRUE(Window().Open(2, 0));
    const int scrolled = Window().TextHeight() - 1000;
    ASSERT_NE(scrolled, 0);
    EXPECT_FLOAT_EQ(Window().ScrollStep(), 2.0f / static_cast<float>(scrolled)) << "pixels per frame over the range";
    speed->Set(1.0f);
}

TEST_F(CreditsWindowTest, EnterAndEscapeCloseTheCredits) {
    for (uint32_t code : {28u, 1u}) {
        ASSERT_TRUE(Window().Open(2, 0));
        EXPECT_EQ(Window().OnInput(Key(57, GUI::InputEvent::PRESS)), 2) << "another key is taken";
        Window().OnInput(Key(57, GUI::InputEvent::RELEASE));
        EXPECT_TRUE(IsOpen("CREDITS"));
        Tap(Window(), code);
        EXPECT_FALSE(IsOpen("CREDITS")) << code;
    }
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evBackToMainMenu.id, GameStates::evBackToMainMenu.id}));
}

// A label made from the skin's class defaults keeps its caption: the credits between their two
// viewport-high margins are higher than the margins alone.
TEST_F(CreditsWindowTest, TheCreditsAreLaidOutBetweenTheirMargins) {
    SetViewport(100);
    ASSERT_TRUE(Window().Open(2, 0));
    EXPECT_GT(Window().TextHeight(), 200);
}

}  // namespace
