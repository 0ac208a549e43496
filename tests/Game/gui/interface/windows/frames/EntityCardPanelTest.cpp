// The entity card: the page it opens on, its header, its lists, host mode, the tax counters and
// its actions.
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/StdControls/Counter.h"
#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/NameExtender.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/LordsTransferWindow.h"
#include "engine/net/Multiplayer.h"

namespace {

using Game::Ui::EntityCardPanel;
using MainGameWindowTest::LordsFixture;

// Drives the entity card over a scene with lords and reads back what it writes to the GUI. A test
// places an entity, hands it to ShowEntity and compares control properties, list rows or the
// card's own state. SetUp opens the main window in game before a test touches the card, because
// Card takes the panel from that window. Text reads the card's control in a named window, so the
// same checks serve the main window and the transfer window, while WindowText reads the main
// window's root.
class EntityCardPanelTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        // It carries an inventory, so the backpack page being unavailable for it below is not a
        // matter of a missing bag.
        Define("taxer", R"({extenders {"entitynationality"} {"entityclasses" "unit" "taxer"} {"health" {value_new {max 50.0}}}
                            {"zqinventory"} {"actionmanager"}})");
        // The death extender sets this hero apart from the placed lord, which has none and
        // therefore reads as 0 health.
        Define("living_lord", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"health" {value_new {max 100.0}}}
                                  {"ideath.unitdeath"}})");
        // Two upgrades are on offer and none is taken, so the hall stands at upgrade level 0.
        Define("upgraded_hall", R"({extenders {"entitynationality"} {"entityclasses" "hall_lords"}
            {"health" {value_new {max 600.0}}} {"building" {building_value 40.0}} {"home"}
            {"upgrades" {available {{health 50.0}} {{health 60.0}}}}})");
    }
    static EntityCardPanel& Card() { return Window().GetEntityCardPanel(); }
    static std::string Text(const char* property, const char* window = "GAME_WINDOW") {
        return MainGameWindowTest::ItemText(GUI::Application::Instance().FindComponent(window, EntityCardPanel::kControlName),
                                            property);
    }
    static std::string WindowText(const char* property) {
        return MainGameWindowTest::ItemText(Window().GetRootComponent(), property);
    }
    static int Items(const char* list) { return ControlsListWrap("GAME_WINDOW", list, false).GetItemsCount(); }
};

TEST_F(EntityCardPanelTest, EachKindOfEntityOpensOnItsPage) {
    xEntity::eEntity* hero = PlaceLord("m1");
    Card().ShowEntity(hero);
    EXPECT_TRUE(Card().IsOpen());
    EXPECT_EQ(Card().GetTab(), Game::Ui::Stats);
    EXPECT_EQ(Text("card_stats_visible"), "true");
    EXPECT_EQ(Text("card_visitors_visible"), "false");
    EXPECT_EQ(Text("tab_title"), "Stats");
    // Leaves the card on a page that the next entity lacks, so that ShowEntity has to choose
    // another page for the hall and cannot keep the current one.
    Card().ShowTab(Game::Ui::Backpack);

    xEntity::eEntity* hall = Place("upgraded_hall", "red");
    Card().ShowEntity(hall);
    EXPECT_EQ(Card().GetTab(), Game::Ui::Visitors) << "the backpack is no page of a building";
    EXPECT_EQ(Text("card_lvl_text"), "1") << "upgrade level 0 shows 1";
    EXPECT_EQ(Text("card_visitors_visible"), "true");
    EXPECT_EQ(WindowText("building_portrait_img_vis"), "true");
    EXPECT_EQ(WindowText("building_portrait_img_texture"), "IMG_upgraded_hall");

    Card().ShowEntity(Place("taxer", "red"));
    EXPECT_EQ(Card().GetTab(), Game::Ui::Taxman);
    EXPECT_FALSE(Card().IsAvailable(Game::Ui::About)) << "a tax collector has no description page";
    EXPECT_FALSE(Card().IsAvailable(Game::Ui::Backpack));
    EXPECT_EQ(Text("card_taxman_visible"), "true");
}

TEST_F(EntityCardPanelTest, TheHeaderShowsNameTypeLevelHealthAndMana) {
    xEntity::eEntity* hero = PlaceLord("m1");
    // Set before ShowEntity, since the header is read straight after it with no refresh in
    // between.
    Game::NameExtender::FromEntity(hero)->GetLocName().localizedName = "Sir Brann";
    Card().ShowEntity(hero);
    EXPECT_EQ(Text("card_name"), "Sir Brann");
    EXPECT_EQ(Text("card_type"), "hero_lord") << "the type, named by its resource without a table entry";
    EXPECT_EQ(Text("card_hp_text"), "0") << "no death extender: not alive";
    EXPECT_EQ(Text("panel_stats_mana_visible"), "true");
    EXPECT_EQ(Text("card_lvl_text"), "1");
    EXPECT_EQ(Text("entity_portrait"), "CARD_hero_lord");
    EXPECT_EQ(WindowText("card_lord_status_vis"), "true");
    EXPECT_EQ(Items("rpg_ttx_LIST"), 4);
    EXPECT_EQ(Items("rpg_defence_LIST"), 3);
    EXPECT_EQ(Items("rpg_atack_LIST"), 1) << "no attack of the neutral record: only the movement row";
    // The two gold lists hold different amounts, so a mix-up of the lists would fail here.
    EXPECT_EQ(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt("GAME_WINDOW", "owngold_LIST", 0), "text"), "5");
    EXPECT_EQ(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt("GAME_WINDOW", "taxgold_LIST", 0), "text"), "7");

    xEntity::eEntity* taxer = Place("taxer", "red");
    Card().ShowEntity(taxer);
    // The definition has no name extender, so the name and the type line are fixed texts of the
    // card for this kind.
    EXPECT_EQ(Text("card_name"), "Tax collector");
    EXPECT_EQ(Text("card_type"), "Level");
    EXPECT_EQ(Text("panel_stats_mana_visible"), "false");
    // The same card has just shown a hero with mana, so the empty text and the zero bar prove that
    // nothing of the hero stays behind.
    EXPECT_EQ(Text("card_mana_text"), "");
    EXPECT_EQ(Text("card_mana_prog"), "0");

    xEntity::eEntity* living = Place("living_lord", "red");
    Game::Health& health = *Game::FindExtender<Game::Health>(living);
    health.SetMax(80.0f);
    // Health is rounded up: 40.2 of 80 reads 41/80, where rounding to the nearest would give 40.
    // The bar shows 51 although the exact share is 50.25 percent.
    health.SetValue(40.2f);
    Card().ShowEntity(living);
    EXPECT_EQ(Text("card_hp_text"), "41/80");
    EXPECT_EQ(Text("card_hp_prog"), "51");
}

TEST_F(EntityCardPanelTest, ItemsOfOneNameMergeOnTheBackpackPages) {
    xEntity::eEntity* hero = PlaceLord("m1");
    // Two potions of one name and one armour go in. The potions share a single row of the bottle
    // list with the count 2, and the armour adds no row there.
    for (const char* item : {"HealthPotion", "HealthPotion", "Armour"})
        Game::ZQInventory::FromEntity(hero)->AddItem(Game::InventoryItemFactory().Create(item));
    // The second half is evaluated when AddAction returns false, so a refused action is accepted
    // as long as the hero has no actions at all.
    ASSERT_TRUE(Game::UnitActions::ActionManager::FromEntity(hero)->AddAction(eTag("test_shot")) ||
                Game::UnitActions::ActionManager::FromEntity(hero)->GetActions().empty());
    Card().ShowEntity(hero);
    EXPECT_EQ(Items("bottles_LIST"), 1);
    EXPECT_EQ(MainGameWindowTest::ItemText(MainGameWindowTest::ListItemAt("GAME_WINDOW", "bottles_LIST", 0), "obj_text"), "2");
}

TEST_F(EntityCardPanelTest, InHostModeOnlyTheActionsAndBackpackPagesAreWritten) {
    Game::Ui::LordsTransferWindow* transfer = Game::Ui::LordsTransferWindow::Instance();
    ASSERT_TRUE(transfer->Open(3, 0));
    // A separate card built on the transfer window, not the main window's own; passing a host to
    // the constructor is what turns host mode on.
    EntityCardPanel card(transfer);
    EXPECT_TRUE(card.IsHostMode());
    card.ShowEntity(PlaceLord("m1"));
    EXPECT_EQ(Text("card_actions_visible", "LORD_TRANSFER"), "true");
    EXPECT_EQ(Text("card_backpack_visible", "LORD_TRANSFER"), "true");
    EXPECT_EQ(Text("card_stats_visible", "LORD_TRANSFER"), "true") << "left as the layout has it";
    EXPECT_EQ(Text("card_about_visible", "LORD_TRANSFER"), "false");
    // The host shows the IMG_ picture of the hero, where the main window's card uses the CARD_
    // one.
    EXPECT_EQ(Text("entity_portrait", "LORD_TRANSFER"), "IMG_hero_lord");
    EXPECT_EQ(Text("card_desc", "LORD_TRANSFER"), "");
    // The card is a local object, so it is closed before it goes out of scope.
    card.Close();
}

TEST_F(EntityCardPanelTest, TheTaxCountersIssueTheKingdomsUserActions) {
    GUI::BaseComponent* counter = Window().GetRootComponent()->FindChild(EntityCardPanel::kTaxerCounter, true);
    ASSERT_NE(counter, nullptr);
    // The counter passed along tells the card which amount is meant: the taxer counter sets the
    // least duty money, the building counter further down the least collect money.
    Card().OnCounterChanged("150", dynamic_cast<GUI::Counter*>(counter));
    EXPECT_NE(Kingdom()->GetMinDutyMoney(), 150.0f) << "a user action, executed with the next update";
    // The queued action is carried out in this update, and not before it is the kingdom's value
    // 150.
    Game::Multiplayer::Update(16, 16);
    EXPECT_FLOAT_EQ(Kingdom()->GetMinDutyMoney(), 150.0f);
    Card().OnCounterChanged("40", dynamic_cast<GUI::Counter*>(Window().GetRootComponent()->FindChild(EntityCardPanel::kBuildingCounter, true)));
    Game::Multiplayer::Update(16, 16);
    EXPECT_FLOAT_EQ(Kingdom()->GetMinCollectMoney(), 40.0f);
}

TEST_F(EntityCardPanelTest, TheCardRefreshesWhileOpenAndForgetsARemovedEntity) {
    xEntity::eEntity* hero = PlaceLord("m1");
    Card().ShowEntity(hero);
    EXPECT_TRUE(Card().IsSubscribed());
    Card().Hide();
    EXPECT_FALSE(Card().IsSubscribed());
    // Hiding ends the refresh but keeps the entity, unlike the removal below, which drops both.
    EXPECT_EQ(Card().ShownEntity(), hero);
    Card().ShowEntity(hero);
    // A second hero of the same type: the card compares the entity itself, so the removal of a
    // lookalike leaves it open.
    Card().OnEntityRemoved(Place("hero_lord", "red"));
    EXPECT_TRUE(Card().IsOpen());
    Card().OnEntityRemoved(hero);
    EXPECT_FALSE(Card().IsOpen());
    EXPECT_EQ(Card().ShownEntity(), nullptr);
}

TEST_F(EntityCardPanelTest, TheOpenActionShowsTheSelectedOwnHeroAndToggles) {
    xEntity::eEntity* hero = PlaceLord("m1");
    // The action takes the hero from the window's selection and is handed no entity of its own.
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(hero), false, false);
    GUI::Action* open = GUI::ActionsManager::Instance().FindRegisteredAction("EntityCardPanel_Open");
    ASSERT_NE(open, nullptr);
    // The action object belongs to the manager and is shared, so parameters left from another use
    // must not take part.
    open->GetParameters().Clear();
    GUI::BaseComponent* sender = Window().GetRootComponent();
    open->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(Card().IsOpen()) << "no component concerned";
    open->ActionExecute(nullptr, nullptr, sender, nullptr);
    EXPECT_TRUE(Card().IsOpen());
    EXPECT_EQ(Card().ShownEntity(), hero);
    // The same call as before now finds the card open on the selected hero and closes it.
    open->ActionExecute(nullptr, nullptr, sender, nullptr);
    EXPECT_FALSE(Card().IsOpen());

    // The card is closed at this point, so staying closed means the action refused the hero and
    // did not just toggle.
    Window().SelectDescriptor(Game::EntitySelect::MakeItem(Place("hero_lord", "blue")), false, false);
    open->ActionExecute(nullptr, nullptr, sender, nullptr);
    EXPECT_FALSE(Card().IsOpen()) << "another kingdom's hero";
}

}  // namespace
