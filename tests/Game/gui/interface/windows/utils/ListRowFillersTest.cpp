// The row fillers: a row beyond the list's end, a unit's card, and the merged item rows.
#include "Game/gui/interface/windows/utils/ListRowFillers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/gui/interface/windows/ListItems.h"
#include "Game/gui/interface/windows/LordsFixture.h"

namespace {

using MainGameWindowTest::ItemText;
using MainGameWindowTest::ListItemAt;
using MainGameWindowTest::LordsFixture;

// Each test calls the fillers on list controls of the opened main window and then reads the cells
// back as text, so it checks what the controls hold and not what a filler returns. Units are
// placed through the base fixture, and items reach the item lists through a unit's inventory, from
// which rows are first collected and then written. The window must be open before a list is
// touched, which is why SetUp asserts it.
class ListRowFillersTest : public LordsFixture {
protected:
    void SetUp() override {
        LordsFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
    }
    // The index counts from 0, and the list is always looked up in the main game window.
    static std::string Item(const char* list, int index, const char* property) {
        return ItemText(ListItemAt("GAME_WINDOW", list, index), property);
    }
    // The inventory is dereferenced without a check, so the unit must be of a type that has one.
    static void Give(xEntity::eEntity* unit, const char* className) {
        Game::ZQInventory::FromEntity(unit)->AddItem(Game::InventoryItemFactory().Create(className));
    }
};

TEST_F(ListRowFillersTest, ARowBeyondTheEndGrowsTheListToIt) {
    const ControlsListWrap list("GAME_WINDOW", "perk_LIST", true);
    ASSERT_EQ(list.GetItemsCount(), 0);
    // Row 5 of an empty list needs rows 0 to 5, so the count becomes 6.
    Game::Ui::FillObjectRow(list, 5, "IMG_stun", "perk{stun}", "");
    EXPECT_EQ(list.GetItemsCount(), 6);
    EXPECT_EQ(Item("perk_LIST", 5, "obj_icon"), "IMG_stun");
    EXPECT_EQ(Item("perk_LIST", 5, "tag"), "perk{stun}");
    // Row 2 exists by now. Filling it must neither add a row nor cut off those behind it.
    Game::Ui::FillObjectRow(list, 2, "IMG_two", "", "2");
    EXPECT_EQ(list.GetItemsCount(), 6);
}

TEST_F(ListRowFillersTest, AUnitCardShowsHealthRoundedUpDeathAndWhereTheHeroLives) {
    xEntity::eEntity* hurt = Place("hero_lord", "red");
    Game::Health& health = *Game::FindExtender<Game::Health>(hurt);
    // Half a percent of the maximum: cutting off the fraction would show 0 for a unit that is
    // still alive.
    health.SetValue(health.GetMax() * 0.005f);
    // Nothing here kills this unit, so its card must show the RIP marker from the state it was
    // placed in.
    xEntity::eEntity* dead = Place("dead_lord", "red");
    xEntity::eEntity* housed = PlaceLord("m1");
    // The owner building is what sets row 2 apart from row 0: with it the homeless marker goes and
    // the lord status panel shows.
    ASSERT_TRUE(Game::Unit::SetOwnerBuilding(housed, Place("hall_lords", "red")));
    const ControlsListWrap list("GAME_WINDOW", "units_LIST", true);
    Game::Ui::FillUnitCardRow(list, 0, hurt);
    Game::Ui::FillUnitCardRow(list, 1, dead);
    Game::Ui::FillUnitCardRow(list, 2, housed);
    Game::Ui::FillUnitCardRow(list, 3, nullptr);
    // A list that does not exist must be passed over quietly. There is no cell to check, so the
    // call returning is the test.
    Game::Ui::FillUnitCardRow(ControlsListWrap("GAME_WINDOW", "no_such_LIST", false), 0, hurt);

    struct Case {
        int row;
        const char* property;
        // A string and not a literal pointer, because the expected tag is built at run time from
        // the actor id.
        std::string shows;
    };
    const Case cases[] = {
        {0, "unit_hp_pbar", "1"},                         // 0.5 % rounds up
        {0, "unit_state_RIP_vis", "false"},
        {0, "unit_marker_task", "img_state_homeless"},    // a hero without owner building
        {0, "unit_image", "IMG_hero_lord"},
        {0, "unit_lvl", "1"},
        {0, "tag", std::to_string(hurt->ActorId())},
        {0, "panel_lord_status_vis", "false"},
        {0, "panel_party_selection_color", "ZQ_TEXT_DEFAULT"},
        {1, "unit_state_RIP_vis", "true"},                // a dead unit's RIP marker
        {2, "unit_marker_task", ""},                      // at home, no task
        {2, "panel_lord_status_vis", "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(Item("units_LIST", c.row, c.property), c.shows) << c.row << " " << c.property;
    // Rows 0, 1 and 2 make three. The null unit was aimed at row 3 and must not grow the list.
    EXPECT_EQ(list.GetItemsCount(), 3) << "nothing for a null unit";
}

TEST_F(ListRowFillersTest, ItemsOfOneNameMergeAndTheirCountsAdd) {
    xEntity::eEntity* hero = Place("hero_lord", "red");
    for (const char* item : {"ManaPotion", "HealthPotion", "HealthPotion", "Armour"}) Give(hero, item);
    std::vector<Game::Ui::ItemListRow> equipment, bottles;
    // One slot for each inventory list, and the potions end up in slot 1. The last three slots are
    // null, as this test has no vector for them.
    std::vector<Game::Ui::ItemListRow>* rows[5] = {&equipment, &bottles, nullptr, nullptr, nullptr};
    const Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(hero);
    for (int list = 0; list < Game::ZQInventory::LISTS; ++list)
        for (int i = 0; i < inventory.Count(list); ++i) Game::Ui::CollectItemRow(*inventory.Item(list, i), rows);
    // Three potions give two rows, in the order they were met: mana first, then health with a
    // count of 2.
    ASSERT_EQ(bottles.size(), 2u);
    EXPECT_EQ(bottles[0].name, "ManaPotion");
    EXPECT_EQ(bottles[1].count, 2);

    // Four rows are made beforehand so that filling with two has something to remove.
    ControlsListWrap("GAME_WINDOW", "bottles_LIST", true).SetItemsCount(4);
    Game::Ui::FillItemList(bottles, "bottles_LIST", "GAME_WINDOW");
    EXPECT_EQ(ControlsListWrap("GAME_WINDOW", "bottles_LIST", false).GetItemsCount(), 2) << "the rows left over go";
    // Before the fill mana stood first. Row 0 showing the health potions' count of 2 proves that
    // the fill sorts.
    EXPECT_EQ(Item("bottles_LIST", 0, "obj_text"), "2") << "sorted by order: health potions first";
    EXPECT_EQ(Item("bottles_LIST", 1, "obj_text"), "1");
    std::vector<Game::Ui::ItemListRow> none{{"x", "", "", 0, 0}};
    // The same list is filled again, so the 2 left in row 0 has to be replaced by an empty text.
    Game::Ui::FillItemList(none, "bottles_LIST", "GAME_WINDOW");
    EXPECT_EQ(Item("bottles_LIST", 0, "obj_text"), "") << "a count of 0 shows no number";
}

}  // namespace
