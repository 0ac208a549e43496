// The main game window's selection panel: its slide, its four views, the default flag-prize
// counters (one user action, equal on two peers), the flag cost, its three buttons and the shown
// entity leaving the game.
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"

#include <gtest/gtest.h>

#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntitySelect/GameEntitySelectionControl.h"
#include "Game/EntitySelect/RegisterEntitySelect.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/Flags/Flag.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Utility/SelectionQueries.h"
#include "Game/gui/interface/windows/SelectedGold.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanelFixture.h"
#include "Game/gui/interface/windows/frames/PartyPanel.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/entity/Delete.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/ui/SceneControl.h"
#include "support/EventRecorder.h"

namespace {

using Game::EntitySelect::KIND_BUILDING;
using Game::EntitySelect::KIND_CHEST;
using Game::EntitySelect::KIND_FLAG;
using Game::EntitySelect::KIND_UNIT;
using Game::Ui::EntityInfoPanel;
using Game::Ui::EntityInfoSettings;
namespace Loopback = Game::Multiplayer::Loopback;

// Drives the main window's selection panel and checks what it shows and what it sends. Entities go
// in through Show, which calls the panel directly, or through the window's SelectDescriptor, and
// the results are read as texts of root properties, controls and list rows. The slide moves with
// the interface ticks the tests send themselves, so its position can be checked step by step. A
// prize typed into a counter leaves as a user action on the loopback wire and reaches the kingdom
// with a later multiplayer update.
class EntityInfoPanelTest : public MainGameWindowTest::EntityInfoPanelFixture {
protected:
    void SetUp() override {
        EntityInfoPanelFixture::SetUp();
        // A hero with a behaviour, dead and alive; neither has an owner building.
        const std::string hero = R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
                                    {"level" {maxlevel 10}} {"unit"} {"zqinventory"} {"behaviour.herobehaviour"} )";
        // The shared text leaves its extender list open; each hero adds its own death extender and
        // closes the brackets, so the two differ in nothing but being dead or alive.
        Define("fallen_hero", hero + R"({"ideath.unitdeath" {is_alive false}}})");
        Define("wandering_hero", hero + R"({"ideath.unitdeath"}})");
    }
    // One event is one step of the panel: 10 units of slide, or 0.01 off a running delay.
    static void Tick(int times = 1) {
        for (int i = 0; i < times; ++i) eEvent(EntityInfoPanel::EV_INTERFACE_TICK).Send();
    }
    // A property that does not read as a number makes stoi throw, so it cannot pass for a bottom
    // of 0.
    static int Bottom(const char* control) { return std::stoi(ControlText(control, "bottom")); }
    // Gives null when the child is no counter, as the cast is a dynamic one.
    static GUI::Counter* Counter(const char* name) {
        return dynamic_cast<GUI::Counter*>(Window().GetRootComponent()->FindChild(name, true));
    }
};

TEST_F(EntityInfoPanelTest, ASelectionSlidesThePanelUpTenUnitsATickAndLandsOnZero) {
    const int height = Panel().GetHeight();
    ASSERT_EQ(height, 180) << "the sample's panel";
    EXPECT_EQ(Bottom("panel_sel_obj"), -height) << "out of view since the window opened";
    xEntity::eEntity* hero = PlaceLord("m1");
    // Goes through the window, so the path from a selection to the panel is covered as well, where
    // Show would skip it.
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(hero), 0, false);
    EXPECT_EQ(Panel().GetTargetBottom(), 0);
    Tick();
    EXPECT_EQ(Bottom("panel_sel_obj"), -170);
    // The magic panel rides 15 units above the top edge of this one: 180 - 170 + 15 = 25 after the
    // first tick, and 195 once the slide has ended.
    EXPECT_EQ(Bottom("PANEL_magic"), height - 170 + 15);
    // Four more steps of 10 take the bottom from -170 to -130.
    Tick(4);
    EXPECT_EQ(Panel().GetBottom(), -130);
    Show(hero, 0, false);
    EXPECT_EQ(Panel().GetBottom(), -130) << "the same unit again does not restart the slide";
    // The 130 units that are left take exactly 13 ticks; a restarted slide would still be below
    // zero here.
    Tick(13);
    EXPECT_EQ(Bottom("panel_sel_obj"), 0);
    EXPECT_EQ(Bottom("PANEL_magic"), height + 15);
    Tick(3);
    EXPECT_EQ(Bottom("panel_sel_obj"), 0) << "at rest";

    Window().Deselect();
    EXPECT_EQ(Panel().GetTargetBottom(), -height);
    // The whole height of 180 at 10 units a tick.
    Tick(18);
    EXPECT_EQ(Bottom("panel_sel_obj"), -height);
}

TEST_F(EntityInfoPanelTest, SlidingUpDuringASlideDownKeepsTheDelayAndTurns) {
    EntityInfoSettings settings;
    settings.delayUp = 0.5f;
    settings.delayDown = 0.1f;
    // The delay is picked when a slide starts, so the settings have to be in place before the
    // selection.
    Panel().SetSettings(settings);
    Show(PlaceLord("m1"));
    EXPECT_FLOAT_EQ(Panel().GetDelayTimer(), 0.5f) << "from rest the delay of the way up";
    // 49 ticks use up 0.49 of the 0.5, so the panel has not moved yet.
    Tick(49);
    EXPECT_EQ(Panel().GetBottom(), -180) << "still waiting";
    // Enough for the rest of the delay and the 18 steps up, with some ticks to spare at rest.
    Tick(30);
    ASSERT_EQ(Panel().GetBottom(), 0);
    Panel().Clear();
    EXPECT_NEAR(Panel().GetDelayTimer(), 0.1f, 1e-6f);
    // Three ticks bring the delay from 0.1 to 0.07. The bottom is still 0, but the target is
    // already -180, so the panel counts as moving.
    Tick(3);
    // Turning back changes the target alone. A fresh start would have set the timer to the 0.5 of
    // the way up.
    Panel().SlideUp();
    EXPECT_EQ(Panel().GetTargetBottom(), 0);
    EXPECT_NEAR(Panel().GetDelayTimer(), 0.07f, 1e-4f) << "not at rest: the running delay stays";
}

TEST_F(EntityInfoPanelTest, WithoutAutoMinimizeNothingMoves) {
    EntityInfoSettings settings;
    settings.autoMinimize = false;
    Panel().SetSettings(settings);
    Show(PlaceLord("m1"));
    Tick(30);
    // Without auto-minimize each way of moving the panel must do nothing: the selection with its
    // ticks, the slide down, the immediate hide and a direct step.
    Panel().SlideDown();
    Panel().HideNow();
    Panel().SlideStep(1.0f);
    EXPECT_EQ(Panel().GetBottom(), -180);
    EXPECT_EQ(Panel().GetTargetBottom(), -180);
    EXPECT_EQ(Bottom("panel_sel_obj"), -180);
}

TEST_F(EntityInfoPanelTest, EachViewShowsWhatItsSelectionHolds) {
    // The hero's maximum health is 100, yet the text is 0, the task is death and the RIP panel
    // comes up, because its death extender says it is not alive.
    Show(Place("fallen_hero", "red"), KIND_UNIT);
    EXPECT_EQ(Text("select_obj_hp_text"), "0");
    EXPECT_EQ(Text("select_obj_task_text"), Localized("#ai_Death_name"));
    EXPECT_EQ(Text("PANEL_RIP"), "true");

    // No kind is given, so the record keeps the one MakeItem found for the entity.
    Show(Place("wandering_hero", "red"));
    EXPECT_EQ(Text("panel_marker_task"), "img_state_homeless");
    EXPECT_EQ(Text("PANEL_RIP"), "false");
    EXPECT_EQ(Text("BUT_hero_info_vis"), "true") << "an own hero";

    Show(Place("info_castle", "blue"));
    ASSERT_EQ(Rows("LIST_sitizens"), 3) << "an enemy castle: no visitors row";
    // The rows and their icons are there for an enemy castle, but the counts stay blank.
    for (int row = 0; row < 3; ++row) EXPECT_EQ(RowText("LIST_sitizens", row, "obj_text"), "") << row;
    EXPECT_EQ(RowText("LIST_sitizens", 1, "obj_icon"), "IMG_taxer");
    EXPECT_EQ(Text("select_obj_gold_panel_visible"), "false");
    EXPECT_EQ(ControlText("inventory_sitizens_container", "visible"), "true");

    xEntity::eEntity* house = Place("info_counting_house", "red");
    // The gold text joins the purse and the daily income: 350 in the first account and 7.9 a day
    // read as 350 and +7, the fraction being cut off and not rounded.
    Game::Building::FromEntity(house)->CashMachine()->GetAccount(0)->Set(Game::TreasureKeeper::MONEY, 350.0f);
    Show(house);
    EXPECT_EQ(Text("select_obj_gold_text"), "350<green>+7</green>");
    EXPECT_EQ(Text("select_obj_gold_panel_visible"), "true");
    EXPECT_EQ(RowText("LIST_sitizens", 0, "obj_icon"), "IMG_VISITORS") << "an own building's visitors";

    Show(Place("info_fear_flag", "red"), KIND_FLAG);
    EXPECT_EQ(Text("select_flag_interest_text"), Localized("#uiFlagScareString"));
    EXPECT_EQ(Text("select_obj_img"), "IMG_flag_fear");

    xEntity::eEntity* monster = Place("info_monster_bag", "blue");
    // The armour is in the monster's bag, so the hidden containers show that its contents are
    // withheld, not that there is nothing to list.
    Game::ZQInventory::FromEntity(monster)->AddItem(Game::InventoryItemFactory().Create("Armour"));
    Show(monster);
    for (const char* container : {"inventory_items_container", "inventory_bottle_container", "inventory_artefact_container"})
        EXPECT_EQ(ControlText(container, "visible"), "false") << container;
    xEntity::eEntity* hero = PlaceLord("m1");
    Game::ZQInventory::FromEntity(hero)->AddItem(Game::InventoryItemFactory().Create("HealthPotion"));
    Show(hero);
    EXPECT_EQ(ControlText("inventory_bottle_container", "visible"), "true") << "a hero's items are shown";
    EXPECT_EQ(RowText("LIST_bottles", 0, "obj_text"), "1");
}

TEST_F(EntityInfoPanelTest, AGuildCountsItsTenantsAgainstTheMaximum) {
    auto& shops = *Game::Trading::Shops::Get();
    // The shop is created under the name the guild entity is defined with, and its offer names the
    // same unit type that moves in below as tenants.
    ASSERT_TRUE(shops.CreateShop("guild_info"));
    auto* offer = Game::Trading::CommodityUnit::Cast(shops.FindShop("guild_info")->GetPriceList(Game::Trading::CT_UNIT)->Add("hero_lord"));
    offer->SetEntityName("hero_lord");
    xEntity::eEntity* guild = Place("guild_info", "red");
    for (int i = 0; i < 3; ++i) Game::Building::FromEntity(guild)->AddUnit(Place("hero_lord", "red"));
    // A maximum of 5 gives "3/5" for three tenants. A maximum of 0 means no limit to show, so the
    // count stands alone as "3".
    for (const auto& [maximum, text] : {std::pair{5, "3/5"}, std::pair{0, "3"}}) {
        offer->MaxCountParam().Set(maximum);
        // Shown anew after the offer changes, because the row is written when the selection is
        // shown.
        Show(guild);
        EXPECT_EQ(RowText("LIST_sitizens", 0, "obj_text"), text);
        EXPECT_EQ(RowText("LIST_sitizens", 0, "obj_icon"), "IMG_hero_lord");
    }
}

TEST_F(EntityInfoPanelTest, AChestSelectedAgainKeepsItsTexts) {
    xEntity::eEntity* chest = Place("info_chest");
    Show(chest, KIND_CHEST);
    EXPECT_EQ(Text("select_obj_gold_text"), "40");
    // The purse changes behind the panel's back. Showing the chest with the changed flag off
    // leaves the old 40, and with the flag on the text is written again as 99.
    Game::TreasureKeeperExtender::Get(chest)->Set(Game::TreasureKeeper::MONEY, 99.0f);
    Show(chest, KIND_CHEST, false);
    EXPECT_EQ(Text("select_obj_gold_text"), "40");
    Show(chest, KIND_CHEST, true);
    EXPECT_EQ(Text("select_obj_gold_text"), "99");
}

TEST_F(EntityInfoPanelTest, AHeroOfAFormedPartyShowsThePartyUntilAMemberIsPicked) {
    // The party is created through the observer, so without one the test cannot go on.
    ASSERT_NE(Game::AI::PartsObserver::Get(), nullptr);
    xEntity::eEntity* leader = Place("wandering_hero", "red");
    xEntity::eEntity* member = Place("wandering_hero", "red");
    Game::AI::PartyData picks;
    picks.AddMember(leader, 0);
    picks.AddMember(member, 1);
    Game::AI::PartsObserver::Get()->CreateParty(red, picks);
    Game::Ui::PartyPanel& party = Window().GetPartyPanel();
    // Puts a known name into the header. If it is still there after the leader is selected, the
    // party view has left the header alone.
    Show(Place("info_castle", "red"));
    const std::string castleName = Text("select_obj_name");

    Window().SelectDescriptor(Game::EntitySelect::MakeItem(leader), 0, false);
    EXPECT_TRUE(party.IsVisible());
    EXPECT_EQ(Text("select_obj_name"), castleName) << "the party panel stands for the hero: no header";
    EXPECT_EQ(Text("panel_obj_ttx_visible"), "false");
    // A refresh of the same hero, with the changed flag off, must not fall back to the single
    // hero's view.
    Show(leader, 0, false);
    EXPECT_TRUE(party.IsVisible()) << "refilled on the refresh";

    // The pick runs through the window's selection and comes back to the panel as the member
    // itself, which is why the header is the member's now although the party still exists.
    party.SelectMember(member);
    EXPECT_EQ(Window().GetSelection().GetEntity(), member);
    EXPECT_FALSE(party.IsVisible());
    EXPECT_FALSE(party.IsMemberSelected()) << "the pick is forgotten once the member shows";
    EXPECT_EQ(Text("select_obj_name"), "wandering_hero - wandering_hero") << "the member's own header";

    Show(Place("fallen_hero", "red"));
    EXPECT_FALSE(party.IsVisible());
}

TEST_F(EntityInfoPanelTest, AnUnexpectedKindIsReportedAndShowsNothing) {
    xEntity::eEntity* hero = PlaceLord("m1");
    xDebug::eCapture reports;
    // The hero itself is valid and just the kind in its record is replaced, so the report is about
    // the kind alone.
    Show(hero, 8);
    // Asserted, not just expected, because the next check reads the first report by its index.
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "selected entity of unexpected type!");
    EXPECT_EQ(Panel().ShownEntity(), nullptr);
}

TEST_F(EntityInfoPanelTest, PlayStartWritesTheKingdomsDefaultPrizesIntoTheCounters) {
    // The third cost has a fraction to show that the counter cuts it off: 80.9 becomes 80, not 81.
    const float costs[] = {60.0f, 70.0f, 80.9f, 90.0f};
    for (int kind = 0; kind < 4; ++kind) Kingdom()->SetDefFlagCost(kind, costs[kind]);
    // Writing a counter from code could look like typing. The count of sent messages is taken here
    // to prove that filling the counters does not send the prizes back as user actions.
    const size_t sent = Loopback::Wire().size();
    eEvent(EntityInfoPanel::EV_PLAY_STARTED).Send();
    const char* expected[] = {"60", "70", "80", "90"};
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(ControlText(EntityInfoPanel::kFlagCostCounters[static_cast<size_t>(kind)], "value"), expected[kind]);
    EXPECT_EQ(Loopback::Wire().size(), sent) << "the panel's own writing issues nothing";

    // A player whose kingdom the mission does not hold: no current kingdom.
    Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p2", Game::KingdomDescriptor(eTag("green"))));
    // The counters hold 60 to 90 from the first start, so 100 in each of them is the value used
    // without a kingdom and not a leftover.
    eEvent(EntityInfoPanel::EV_PLAY_STARTED).Send();
    for (const char* counter : EntityInfoPanel::kFlagCostCounters) EXPECT_EQ(ControlText(counter, "value"), "100") << counter;
}

TEST_F(EntityInfoPanelTest, AValueTypedIntoAPrizeCounterIsTheKingdomsNewDefault) {
    // The counter tells which prize is meant: the fear counter stands for kind 2, the number found
    // in the message and in the kingdom below.
    Panel().OnCounterChanged("250", Counter("COUNTER_flag_fear"));
    EXPECT_FLOAT_EQ(Kingdom()->GetDefFlagCost(2), 0.0f) << "a user action: it executes with the next update";
    ASSERT_FALSE(Loopback::Wire().empty());
    // Checks the message itself, with the kind before the amount, since this text is what goes
    // over the wire.
    EXPECT_NE(Loopback::Wire().back().find("\"ChangeFlagDefCostUserAction\" 2 250.0"), std::string::npos) << Loopback::Wire().back();
    Game::Multiplayer::Update(16, 16);
    EXPECT_FLOAT_EQ(Kingdom()->GetDefFlagCost(2), 250.0f);
    const size_t sent = Loopback::Wire().size();
    // The taxer counter sends nothing through this panel, so the number of messages stays the
    // same.
    Panel().OnCounterChanged("300", Counter("COUNTER_taxer_cap"));
    EXPECT_EQ(Loopback::Wire().size(), sent) << "another counter is not the panel's";
}

TEST_F(EntityInfoPanelTest, TheFlagCostShowsTheShownFlagsPrizeAndWarnsForAnotherEntity) {
    xEntity::eEntity* flagEntity = Place("info_fear_flag", "red");
    Game::Flags::Flag* flag = Game::Flags::FindFlag(flagEntity);
    ASSERT_NE(flag, nullptr);
    // Gives the flag the prize of 120 that the gold text has to show later.
    ASSERT_TRUE(Game::Flags::PlaceOrderWithPrize(*Kingdom(), *flag, 120.0f));
    Show(flagEntity, KIND_FLAG);
    // Blanks the text first, so that a 120 left from showing the flag cannot pass for the result
    // of UpdateFlagCost.
    Game::Ui::ShowSelectedGold("");
    // The flag is the shown one but the kingdom is not the player's, so the call must leave the
    // blank text as it is.
    Panel().UpdateFlagCost(flagEntity, blue);
    EXPECT_EQ(Text("select_obj_gold_text"), "") << "another kingdom's flag changed";
    Panel().UpdateFlagCost(flagEntity, red);
    EXPECT_EQ(Text("select_obj_gold_text"), "120");
    xEntity::eEntity* hero = PlaceLord("m1");
    xDebug::eCapture reports;
    // The panel still shows the flag while the hero is passed in; the kingdom is right, so the
    // warning comes from the entity alone.
    Panel().UpdateFlagCost(hero, red);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "EntityInfoPanel::UpdateFlagCost called for the entity which is not equal to the selected entity");
}

TEST_F(EntityInfoPanelTest, TheButtonsSwitchTheSubPanelsAndTheRewardsDropTheScenePick) {
    xEntity::eEntity* house = Place("info_counting_house", "red");
    xEntity::eEntity* visitor = PlaceLord("m1");
    // The visitor is added before the house is selected, so that the visitor list has a row to
    // check.
    Game::FindExtender<Game::Home>(house)->AddVisitor(visitor);
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(house), 0, false);
    Run("BuildVisitorClickAction");
    EXPECT_EQ(Text("panel_obj_ttx_visible"), "false");
    // The two buttons exclude each other: opening one sub-panel hides the other and unchecks its
    // button.
    Run("BuildTTXClickAction");
    EXPECT_EQ(Text("panel_obj_ttx_visible"), "true");
    EXPECT_TRUE(Window().IsChildChecked("but_build_ttx"));
    EXPECT_FALSE(Window().IsChildChecked("but_build_visitor"));
    ASSERT_EQ(Rows(EntityInfoPanel::kVisitorList), 1);
    EXPECT_EQ(RowText(EntityInfoPanel::kVisitorList, 0, "unit_image"), "IMG_hero_lord");
    // The row carries the visitor's actor id as its tag, which ties it to one entity where the
    // picture gives just the type.
    EXPECT_EQ(RowText(EntityInfoPanel::kVisitorList, 0, "tag"), std::to_string(visitor->ActorId()));

    // Created after the selection above, so it records what the rewards button causes and nothing
    // earlier.
    TestSupport::EventRecorder dropped{Game::Ui::EV_SELECTION_CHANGED};
    Game::RegisterEntitySelect();
    xScene::eScene::the->GameMode(true);
    // The scene's selection control has to be current, or there would be no pick for the rewards
    // button to drop.
    ASSERT_NE(xSceneControl::Current(Game::GameEntitySelectionControl::NAME), nullptr);
    Run("BuildRewardsClickAction");
    EXPECT_EQ(dropped.received, std::vector<int>{Game::Ui::EV_SELECTION_CHANGED}) << "the scene's pick dropped first";
    EXPECT_EQ(Text("panel_reward_default_visible"), "true");
    EXPECT_EQ(Text("panel_obj_ttx_visible"), "false");
    EXPECT_EQ(Panel().GetTargetBottom(), 0) << "the rewards slide up";
}

TEST_F(EntityInfoPanelTest, AShownEntityThatLeavesTheGameTakesTheCachesWithIt) {
    xEntity::eEntity* house = Place("info_counting_house", "red");
    Show(house);
    // Makes sure there is a cache to lose, so that its absence after the deletion means something.
    ASSERT_TRUE(Panel().HasHealthCache());
    xEntity::Delete(house);
    EXPECT_EQ(Panel().ShownEntity(), nullptr);
    EXPECT_FALSE(Panel().HasHealthCache());
    // Both calls run with nothing shown and must not reach for the deleted house.
    Panel().ShowTtxPanel();
    Panel().RefreshUnit();
    EXPECT_EQ(Panel().ShownFlag(), nullptr);
}

// Two peers of one mission, each with the window's panel reading its own current player (red):
// "250" typed into the fear counter on peer 0 sets red's default fear prize on both.
TEST_F(EntityInfoPanelTest, ACounterTypedOnOnePeerEndsEqualOnBoth) {
    Loopback::SetLocalPeer(0);
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    // Peer 0 goes on with the scene the fixture has set up, while peer 1 needs its own scene,
    // kingdoms, current player and money, built below.
    peers.With(1, [this] {
        new xScene::eScene(true);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
    });
    // Peer 0, the one that types the value, is registered for red, the kingdom whose prize is
    // compared at the end.
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    peers.Run(3, 16, [](int quant) {
        // The value is typed in the first quant, which leaves two more for the action to reach
        // both peers and be executed.
        if (quant == 0) Panel().OnCounterChanged("250", Counter("COUNTER_flag_fear"));
    });
    for (int peer = 0; peer < 2; ++peer)
        peers.With(peer, [peer] { EXPECT_FLOAT_EQ(Kingdom()->GetDefFlagCost(2), 250.0f) << "peer " << peer; });
}

}  // namespace
