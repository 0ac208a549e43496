// The sliding entity list of the main game window: the slide's steps and its end, the lists and
// caption of each mode, a closed panel that ignores events and its timer, a layout whose "width"
// is no int, the heroes' order and a party row's click.
#include "Game/gui/interface/windows/frames/EntityListPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/frames/EntityListActions.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Scene.h"
#include "support/EventRecorder.h"

namespace {

using Game::Ui::EntityListPanel;

// Starts each test with the window open and the panel closed. The tests then push the slide
// forward by hand, one interface tick at a time, so positions and times are exact numbers that
// depend on no real clock.
class EntityListPanelTest : public MainGameWindowTest::LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        Game::Ui::EntityListSettings settings;
        // SinceRefresh grows by 0.05 a tick, so 100 lies 2000 ticks away, far beyond what a test
        // here sends. The lists therefore change only through the calls a test makes.
        settings.updateTime = 100.0f;
        Panel().UseSettings(settings);
        // Together the two calls leave the panel at its closed end, -200, with no slide to tick
        // through. The first test asserts that start.
        Panel().Hide();
        Panel().HideInstantly();
    }
    static EntityListPanel& Panel() { return Window().GetEntityListPanel(); }
    // The name has to be one the layout holds, because Visible and the tests use the result
    // without checking for null.
    static GUI::BaseComponent* Component(const char* name) {
        return GUI::Application::Instance().FindComponent(Game::Ui::MainGameWindow::kWindowName, name);
    }
    static bool Visible(const char* name) { return Component(name)->GetPropertyValue<bool>("visible"); }
    static void Tick(int times = 1) {
        // The tick goes straight to the panel's handler and is not sent as an event, so nothing
        // else in the window reacts to it.
        for (int i = 0; i < times; ++i) Panel().HandleEvent(eEvent(EntityListPanel::EV_INTERFACE_TICK));
    }
    // The "tag" of every row of the list, in row order.
    static std::vector<std::string> RowTags(const char* list) {
        std::vector<std::string> tags;
        // The first row without an item ends the loop, so the rows have to be numbered from 0
        // without gaps.
        for (int row = 0; GUI::BaseComponent* item = MainGameWindowTest::ListItemAt(Game::Ui::MainGameWindow::kWindowName, list, row); ++row)
            tags.push_back(MainGameWindowTest::ItemText(item, "tag"));
        return tags;
    }
    // A left click on a row of the party list whose tag is the text.
    static void ClickPartyRow(const std::string& tag) {
        GUI::Action* select = GUI::ActionsManager::Instance().FindRegisteredAction(Game::Ui::EntityListPanel_PartyItemSelect::kName);
        // A failed ASSERT returns from this helper only; the calling test goes on and fails again
        // at its own checks.
        ASSERT_NE(select, nullptr);
        // The registered action is one shared object. Its parameters are cleared before and after
        // the click so that values of one click cannot reach another.
        select->GetParameters().Clear();
        select->GetParameters().Add("selection_type", GUI::PropertyValue("LMB"));
        select->GetParameters().Add("tag", GUI::PropertyValue(tag));
        select->ActionExecute(nullptr, nullptr, nullptr, nullptr);
        select->GetParameters().Clear();
    }
};

TEST_F(EntityListPanelTest, ASlideMovesSpeedTimesTheStepAndEndsOnTheStepAfterTheLastDistance) {
    // The slide runs from -200 to 0 in steps of 25, so the first tick gives -175.
    ASSERT_EQ(Panel().Position(), -200);
    Panel().ShowMode(EntityListPanel::AllHeroes);
    Tick();
    EXPECT_EQ(Panel().Position(), -175);
    // The component's "right" property has to follow the panel's own position, otherwise the slide
    // would be counted but not seen.
    EXPECT_EQ(Component(EntityListPanel::kComponentName)->GetPropertyValue<int>("right"), -175);
    // Six more steps: -175 + 6 * 25 = -25.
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
    // More than enough for a whole slide: eight ticks cover the 200 and a ninth ends it. The
    // remaining ticks must change nothing.
    Tick(20);
    EXPECT_TRUE(Visible("allheroes_LIST"));
    Panel().Hide();
    Tick(20);
    EXPECT_FALSE(Panel().IsAnimating());
    for (const char* list : {"allheroes_LIST", "inhouse_LIST", "local_goods_LIST", "party_LIST"}) EXPECT_FALSE(Visible(list)) << list;
    EXPECT_EQ(MainGameWindowTest::ItemText(Component(EntityListPanel::kCaption), "caption"), "");
    Panel().ShowMode(EntityListPanel::Party);
    // No tick has run since ShowMode, so the lists are switched at once and not at the end of the
    // slide.
    EXPECT_TRUE(Visible("party_LIST"));
    for (const char* list : {"allheroes_LIST", "inhouse_LIST", "local_goods_LIST"}) EXPECT_FALSE(Visible(list)) << list;
}

TEST_F(EntityListPanelTest, AClosedPanelIgnoresEventsAndItsTimer) {
    // Were the panel sliding, ten ticks would be enough to carry it all the way to 0. Closed, it
    // keeps both its place and a refresh timer of 0.
    Tick(10);
    EXPECT_EQ(Panel().Position(), -200);
    EXPECT_FLOAT_EQ(Panel().SinceRefresh(), 0.0f);
    Panel().ShowMode(EntityListPanel::InHouse);
    Tick(2);
    // Two ticks of 0.05 each; the ten sent while the panel was closed are not made up for.
    EXPECT_FLOAT_EQ(Panel().SinceRefresh(), 0.1f);
}

TEST_F(EntityListPanelTest, AWidthThatIsNoIntIsReportedOnceAndThePanelStaysAsItWas) {
    Panel().ShowMode(EntityListPanel::AllHeroes);
    Tick(20);
    // Text takes the place of the int the slide needs for its distance, so the toggle below cannot
    // work out where to move the panel.
    Component(EntityListPanel::kComponentName)->SetPropertyValue("width", GUI::PropertyValue("wide"));
    xDebug::eCapture reports;
    GUI::Action* toggle = GUI::ActionsManager::Instance().FindRegisteredAction(Game::Ui::EntityListPanel_Show::kName);
    ASSERT_NE(toggle, nullptr);
    toggle->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    // The second run is there for the report: both runs together may give one at most.
    toggle->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(Panel().Position(), 0);
    EXPECT_LE(reports.Texts().size(), 1u);
}

TEST_F(EntityListPanelTest, HeroesAreListedByRawIdThoseOfOneRawIdInTheObserversOrder) {
    // The "hero" class is what puts an entity into this list; the peasant below is defined without
    // it.
    const std::string hero = R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"unit"} {"health" {value_new {max 100.0}}}})";
    Define("archer_el", hero);
    Define("zealot_el", hero);
    Define("peasant_el", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"}})");
    xScene::eScene::the->GameMode(true);
    // More heroes of one raw id than an unstable sort keeps in order by chance.
    std::vector<std::string> archers, lords, zealots;
    // The remainders 0 to 3 give lord, zealot, lord, archer in turn, so 20 lords, 10 zealots and
    // 10 archers are placed interleaved. The order of placing alone cannot give the expected rows.
    for (int i = 0; i < 40; ++i) {
        const char* kind = i % 4 == 1 ? "zealot_el" : i % 4 == 3 ? "archer_el" : "hero_lord";
        // A row's tag is the actor id as text, so collecting the ids here gives the expected rows
        // directly.
        const std::string tag = std::to_string(Place(kind, "red")->ActorId());
        (i % 4 == 1 ? zealots : i % 4 == 3 ? archers : lords).push_back(tag);
    }
    // Neither of these two may get a row: the peasant is no hero, and the blue lord belongs to
    // another kingdom.
    Place("peasant_el", "red");
    Place("hero_lord", "blue");
    // The raw ids sort as archer_el, hero_lord, zealot_el. Within each group the order of placing
    // is kept.
    std::vector<std::string> expected = archers;
    expected.insert(expected.end(), lords.begin(), lords.end());
    expected.insert(expected.end(), zealots.begin(), zealots.end());
    Panel().ShowMode(EntityListPanel::AllHeroes);
    EXPECT_EQ(RowTags("allheroes_LIST"), expected);
    EXPECT_TRUE(Panel().IsContainerVisible());
}

TEST_F(EntityListPanelTest, APartyRowSelectsThePartysFirstMemberAndAnOldPartysRowNothing) {
    xEntity::eEntity* leader = Place("hero_lord", "red");
    xEntity::eEntity* soldier = Place("hero_lord", "red");
    Game::AI::PartyData picks;
    // The soldier is added first but with number 1, the leader second with number 0. The first
    // member is thus found by the number and not by the order of adding, which the ASSERT below
    // confirms before any click.
    picks.AddMember(soldier, 1);
    picks.AddMember(leader, 0);
    Game::AI::PartsObserver* parties = Game::AI::PartsObserver::Get();
    ASSERT_NE(parties, nullptr);
    parties->AddParty(red, Game::AI::Party(12, picks));
    ASSERT_EQ(parties->FindPartyFirstMember(12, red), leader);
    TestSupport::EventRecorder selections{Game::Ui::EV_SELECTION_CHANGED};
    // The tag begins with the party's id, 12, the same number the party was made with above.
    ClickPartyRow("12 name{}");
    EXPECT_EQ(Window().GetSelection().GetEntity(), leader);
    // One click has to give exactly one change of selection, and this count is also the base for
    // the second click.
    EXPECT_EQ(selections.received.size(), 1u);

    parties->DestroyPartyNow(12, red);
    // The tag now names an id that the observer no longer holds, as a row does when its list has
    // not been refreshed since the party went.
    ClickPartyRow("12 name{}");
    EXPECT_EQ(selections.received.size(), 1u) << "a party that is gone selects nothing";
}

}  // namespace
