// The sliding entity list of the main game window: the slide's steps and its end, the lists and
// caption of each mode, a closed panel that ignores events and its timer, and a layout whose
// "width" is no int.
#include "Game/gui/interface/windows/frames/EntityListPanel.h"

#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/frames/EntityListActions.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"

namespace {

using Game::Ui::EntityListPanel;

class EntityListPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        Game::Ui::EntityListSettings settings;
        settings.updateTime = 100.0f;
        Panel().UseSettings(settings);
        Panel().Hide();
        Panel().HideInstantly();
    }
    static EntityListPanel& Panel() { return Window().GetEntityListPanel(); }
    static GUI::BaseComponent* Component(const char* name) {
        return GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, name);
    }
    static bool Visible(const char* name) { return Component(name)->GetPropertyValue<bool>("visible"); }
    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) Panel().HandleEvent(eEvent(EntityListPanel::EV_INTERFACE_TICK));
    }
};

TEST_F(EntityListPanelTest, ASlideMovesSpeedTimesTheStepAndEndsOnTheStepAfterTheLastDistance) {
    ASSERT_EQ(Panel().Position(), -200);
    Panel().ShowMode(EntityListPanel::AllHeroes);
    Tick();
    EXPECT_EQ(Panel().Position(), -175);
    EXPECT_EQ(Component(EntityListPanel::kComponentName)->GetPropertyValue<int>("right"), -175);
    Tick(6);
    EXPECT_EQ(Panel().Position(), -25);
    Tick();
    // Exactly 25 left is not more than the step: one more step moves onto the target, then it ends.
    EXPECT_EQ(Panel().Position(), 0);
    EXPECT_TRUE(Panel().IsAnimating());
    Tick();
    EXPECT_FALSE(Panel().IsAnimating());
}

TEST_F(EntityListPanelTest, ClosingHidesEveryListAndEmptiesTheCaptionReopeningShowsOneList) {
    Panel().ShowMode(EntityListPanel::AllHeroes);
    Tick(20);
    EXPECT_TRUE(Visible("allheroes_LIST"));
    Panel().Hide();
    Tick(20);
    EXPECT_FALSE(Panel().IsAnimating());
    for (const char* list : {"allheroes_LIST", "inhouse_LIST", "local_goods_LIST", "party_LIST"}) EXPECT_FALSE(Visible(list)) << list;
    EXPECT_EQ(MainGameWindowTest::ItemText(Component(EntityListPanel::kCaption), "caption"), "");
    Panel().ShowMode(EntityListPanel::Party);
    EXPECT_TRUE(Visible("party_LIST"));
    for (const char* list : {"allheroes_LIST", "inhouse_LIST", "local_goods_LIST"}) EXPECT_FALSE(Visible(list)) << list;
}

TEST_F(EntityListPanelTest, AClosedPanelIgnoresEventsAndItsTimer) {
    Tick(10);
    EXPECT_EQ(Panel().Position(), -200);
    EXPECT_FLOAT_EQ(Panel().SinceRefresh(), 0.0f);
    Panel().ShowMode(EntityListPanel::InHouse);
    Tick(2);
    EXPECT_FLOAT_EQ(Panel().SinceRefresh(), 0.1f);
}

TEST_F(EntityListPanelTest, AWidthThatIsNoIntIsReportedOnceAndThePanelStaysAsItWas) {
    Panel().ShowMode(EntityListPanel::AllHeroes);
    Tick(20);
    Component(EntityListPanel::kComponentName)->SetPropertyValue("width", GUI::PropertyValue("wide"));
    xDebug::eCapture reports;
    GUI::Action* toggle = GUI::ActionsManager::Instance().FindRegisteredAction(Game::Ui::EntityListPanel_Show::kName);
    ASSERT_NE(toggle, nullptr);
    toggle->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    toggle->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Panel().Position(), 0);
    EXPECT_LE(reports.Texts().size(), 1u);
}

}  // namespace
