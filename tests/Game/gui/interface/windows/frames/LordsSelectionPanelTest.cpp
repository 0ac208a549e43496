// The lords selection panel: listing the lords of a hall with their prices, picking one and
// summoning it, and what stops a summon.
#include "Game/gui/interface/windows/frames/LordsSelectionPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/utils/lordHelpers.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"

namespace {

using Game::Ui::LordsSelectionPanel;
using MainGameWindowTest::LordsFixture;
using testing::ElementsAre;

// Starting state for the panel's tests: the main window open in game and one hall belonging to
// red. The figures below depend on 500 gold and on two lords being offered, m1 for 100 and m3 for
// 200. A test that needs other gold sets the treasury itself.
class LordsSelectionPanelTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        // A fatal assertion here ends the set-up, and gtest then skips the test body, so no test
        // goes on with hall still null.
        ASSERT_TRUE(Window().OpenInGame());
        hall = Place("hall_lords", "red", {10.0f, 10.0f, 0.0f});
    }
    static LordsSelectionPanel& Panel() { return Window().GetLordsPanel(); }
    static ControlsListWrap List() { return ControlsListWrap("GAME_WINDOW", LordsSelectionPanel::kListName, false); }
    // The list items are tagged with the lord's name, which is how a row is found. The property
    // comes back as text, so a price is compared together with its colour tag.
    static std::string Row(const std::string& lord, const char* property) {
        return MainGameWindowTest::ItemText(MainGameWindowTest::ListItemByTag("GAME_WINDOW", LordsSelectionPanel::kListName, lord), property);
    }
    static bool SummonActive() { return Property("GAME_WINDOW", LordsSelectionPanel::kSummonButton, "active").GetBool(); }
    static bool PanelVisible() { return Property("GAME_WINDOW", LordsSelectionPanel::kPanelName, "visible").GetBool(); }
    // The lords standing in the mission for red.
    static int LordsPresent() { return Game::Ui::CountKingdomLords(Game::KingdomDescriptor(eTag("red"))); }

    xEntity::eEntity* hall = nullptr;
};

TEST_F(LordsSelectionPanelTest, OpenedAtAHallItListsTheLordsWithTheirPrices) {
    Panel().Open(hall);
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_TRUE(PanelVisible());
    ASSERT_EQ(List().GetItemsCount(), 2);
    EXPECT_FALSE(SummonActive());
    EXPECT_EQ(Row("m1", "obj_money"), "<green>100</green>");
    EXPECT_EQ(Row("m3", "obj_money"), "<green>200</green>");
    EXPECT_EQ(Row("m3", "obj_level"), "3");
    EXPECT_EQ(Row("m3", "obj_icon"), "IMG_hero_lord");
    EXPECT_EQ(Row("m3", "obj_name"), "#lord_m3");
    EXPECT_EQ(Row("m3", "list_unit_lord_status_vis"), "true");
    // 150 gold lies between the two prices: m1 at 100 would still be within reach, m3 at 200 is
    // not, so its tag turns from green to red once the list is refreshed.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
    Panel().Refresh();
    EXPECT_EQ(Row("m3", "obj_money"), "<red>200</red>") << "more than the kingdom's gold";
    // Closing does more than hide the panel: it also drops the hall, so GetBuilding gives null
    // until the panel is opened again.
    Panel().Close();
    EXPECT_FALSE(PanelVisible());
    EXPECT_EQ(Panel().GetBuilding(), nullptr);
}

TEST_F(LordsSelectionPanelTest, ASummonedLordStandsAtTheDoorIsThePlayersAndCostsItsPrice) {
    Panel().Open(hall);
    Panel().SelectLord("m3");
    EXPECT_TRUE(SummonActive());
    // The summon takes 200 from the 500 gold, clears the selection and takes m3 off the list. With
    // m1 still on offer the panel stays open, but the next summon needs a new pick.
    Panel().OnSummonSelectedLord();
    EXPECT_FLOAT_EQ(Gold(), 300.0f) << "level 3: the full hire price, 200";
    EXPECT_EQ(LordsPresent(), 1);
    EXPECT_TRUE(Panel().GetSelectedLord().empty());
    ASSERT_EQ(Panel().GetLords().size(), 1u) << "the summoned lord is no longer offered";
    EXPECT_TRUE(Panel().IsOpen());

    Panel().SelectLord("m1");
    // The second price leaves 300 - 100 = 200 gold. The list is now empty, and the panel closes
    // without a call to Close.
    Panel().OnSummonSelectedLord();
    EXPECT_FLOAT_EQ(Gold(), 200.0f);
    EXPECT_FALSE(Panel().IsOpen()) << "nothing is left to summon";
}

TEST_F(LordsSelectionPanelTest, ASummonThatSpawnsNothingTakesNoGold) {
    // This building carries the hall_lords class, so the panel opens for it and offers lords, but
    // its definition names no door point. The summon therefore gets as far as spawning and fails
    // there.
    Define("doorless_hall", R"({extenders {"entitynationality"} {"entityclasses" "hall_lords"} {"health" {value_new {max 600.0}}}
                                           {"building" {building_value 40.0}} {"ideath.buildingdeath"}})");
    Panel().Open(Place("doorless_hall", "red"));
    Panel().SelectLord("m3");
    // The capture starts right before the summon, because ElementsAre demands exactly one report
    // and would also count one from placing the hall or picking the lord.
    xDebug::eCapture reports;
    Panel().OnSummonSelectedLord();
    EXPECT_THAT(reports.Texts(), ElementsAre("building without door-p, can not spawn entity at door-p!"));
    // The price must depend on the spawn having worked: with no lord standing in the mission the
    // full 500 gold is still there.
    EXPECT_FLOAT_EQ(Gold(), 500.0f);
    EXPECT_EQ(LordsPresent(), 0);
}

TEST_F(LordsSelectionPanelTest, AnUnaffordableOrUnknownLordLeavesTheButtonInactive) {
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
    Panel().Open(hall);
    Panel().SelectLord("m3");
    EXPECT_FALSE(SummonActive()) << "200 is more than 150";
    // The button's state is worked out when a lord is picked. 250 gold would cover the 200, yet
    // the button keeps its old state until SelectLord runs again.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 250.0f);
    EXPECT_FALSE(SummonActive()) << "gold arriving does not activate it by itself";
    Panel().SelectLord("m3");
    EXPECT_TRUE(SummonActive()) << "picking the lord again does";
    Panel().SelectLord("nobody");
    EXPECT_FALSE(SummonActive());
    // The selection holds whatever name was passed, even one that is not on offer, so a non-empty
    // selection does not prove that a lord can be summoned.
    EXPECT_EQ(Panel().GetSelectedLord(), "nobody");
}

TEST_F(LordsSelectionPanelTest, WithThreeLordsPresentTheControlIsInactiveAndASummonOnlyWarns) {
    Panel().Open(hall);
    Panel().SelectLord("m3");
    // The lords arrive after the pick, so m3 is still selected when the limit of three is reached.
    // The summon has to check the limit again and cannot rely on the earlier pick.
    for (const char* id : {"a", "b", "c"}) PlaceLord(id);
    EXPECT_FALSE(Panel().CanSummon(hall, false));
    xDebug::eCapture reports;
    Panel().OnSummonSelectedLord();
    EXPECT_THAT(reports.Texts(), ElementsAre("attampt to summon lord when it is impossible!"));
    EXPECT_FLOAT_EQ(Gold(), 500.0f);
    EXPECT_EQ(LordsPresent(), 3);

    GUI::BaseComponent* control = Window().GetRootComponent()->FindChild(LordsSelectionPanel::kSummonButton, true);
    ASSERT_NE(control, nullptr);
    Game::Ui::CheckHallOfLordsOpenLordListAction check;
    // The action is run by hand on the button, which is its third argument, and it writes the
    // result into that component: greyed out but still shown.
    check.ActionExecute(nullptr, nullptr, control, nullptr);
    EXPECT_FALSE(control->GetPropertyValue<bool>("active"));
    EXPECT_TRUE(control->GetPropertyValue<bool>("visible"));
}

TEST_F(LordsSelectionPanelTest, AHallThatIsNotOwnOrNotBuiltOffersNothing) {
    EXPECT_TRUE(Panel().CanSummon(hall, false));
    EXPECT_TRUE(Panel().CanSummon(hall, true));
    // 50 gold is below the cheapest lord, m1 at 100, so the check with true as its second argument
    // now fails for a hall that passed it a moment ago.
    Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 50.0f);
    EXPECT_FALSE(Panel().CanSummon(hall, true)) << "no lord is affordable";
    EXPECT_FALSE(Panel().CanSummon(Place("hall_lords", "blue"), false));
    EXPECT_FALSE(Panel().CanSummon(nullptr, false));
}

TEST_F(LordsSelectionPanelTest, InAMultiplayerGameTheControlIsHiddenAndNothingIsSummoned) {
    Panel().Open(hall);
    Panel().SelectLord("m3");
    // The game turns multiplayer with the panel open and a lord picked, so the refusal has to come
    // from the summon itself. The reopening below then shows that Open refuses as well.
    StartMultiplayer();
    xConsole::eCapture console;
    Panel().OnSummonSelectedLord();
    EXPECT_THAT(console.Text(), testing::HasSubstr("Lords cannot be summoned in a multiplayer game"));
    EXPECT_FLOAT_EQ(Gold(), 500.0f);
    EXPECT_EQ(LordsPresent(), 0);
    Panel().Close();
    Panel().Open(hall);
    EXPECT_FALSE(Panel().IsOpen());

    GUI::BaseComponent* control = Window().GetRootComponent()->FindChild(LordsSelectionPanel::kSummonButton, true);
    Game::Ui::CheckHallOfLordsOpenLordListAction check;
    check.ActionExecute(nullptr, nullptr, control, nullptr);
    EXPECT_FALSE(control->GetPropertyValue<bool>("visible"));
}

}  // namespace
