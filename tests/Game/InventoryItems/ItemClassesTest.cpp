// The item classes: their answers, the item factory that makes them by class name, their copies,
// and the entry they describe themselves with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/AI/RegisterAI.h"
#include "Game/EntityExtenders/WorldModelFixture.h"
#include "Game/Fighting/RegisterFighting.h"
#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/Bottle/BottleWrap.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/RPG/ZQInventory.h"

namespace {

using Game::InventoryItem;

// Each row pairs one item with its expected class name, inventory list, category and item name,
// and one loop puts the same questions to all eight. The items are default-built except the
// weapon, which is named first.
TEST(ItemClasses, AnswerTheirClassListCategoryAndName) {
    Game::Weapon weapon;
    // This one name feeds two answers: GetItemName returns "axe" in the table, and GetModelId
    // resolves to the same id at the end of the test.
    weapon.SetName(xEntity::xRaw::eId("axe"));
    struct Case {
        // A reference, so the derived object answers through its virtual methods. The items must
        // therefore outlive the table, which is why they are locals declared before it.
        const InventoryItem& item;
        const char* className;
        int list;
        int category;
        const char* itemName;
    };
    const Game::Armour armour;
    const Game::HealthPotion health;
    const Game::ManaPotion mana;
    const Game::Elixir elixir;
    const Game::BottleWrap wrap;
    const Game::Artefact artefact;
    const Game::Enchant enchant;
    const Case cases[] = {
        {armour, "Armour", 1, 0, "Armour"},
        {weapon, "Weapon", 1, 0, "axe"},
        {health, "HealthPotion", 0, 1, "HealthPotion"},
        {mana, "ManaPotion", 0, 1, "ManaPotion"},
        {elixir, "Elixir", 0, 3, ""},
        {wrap, "bottle_wrap", 0, 5, "BottleWrap"},
        {artefact, "Artefact", 1, 2, ""},
        {enchant, "Enchant", 1, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.item.GetClassName(), c.className);
        EXPECT_EQ(c.item.GetInventoryType(), c.list);
        EXPECT_EQ(c.item.GetCategory(), c.category);
        EXPECT_EQ(c.item.GetItemName(), c.itemName);
        EXPECT_FALSE(c.item.IsTransferable());
        // The clone is checked through the base pointer, so a class that lost its own type or its
        // name in copying would fail here. The weapon's "axe" shows that a name set at run time is
        // copied too.
        const std::unique_ptr<InventoryItem> clone = c.item.Clone();
        EXPECT_EQ(clone->GetClassName(), c.className) << "a clone keeps its class";
        EXPECT_EQ(clone->GetItemName(), c.itemName);
    }
    EXPECT_EQ(weapon.GetModelId(), xEntity::xRaw::eId("axe"));
    EXPECT_FALSE(armour.GetModelId().Valid());
}

// Activate leaves a fresh artefact or enchant inactive, while armour turns active. The armour is
// the contrast that shows IsActive can change at all.
TEST(ItemClasses, ArtefactsAndEnchantsKeepTheirActiveFlag) {
    Game::Artefact artefact;
    Game::Enchant enchant;
    Game::Armour armour;
    // The casts give both list elements one pointer type, without which the loop's initializer
    // list could not be deduced.
    for (InventoryItem* item : {static_cast<InventoryItem*>(&artefact), static_cast<InventoryItem*>(&enchant)}) {
        item->Activate();
        EXPECT_FALSE(item->IsActive()) << item->GetClassName();
    }
    armour.Activate();
    EXPECT_TRUE(armour.IsActive());
}

class ItemFactoryTest : public WorldModelTest::WorldFixture {};

TEST_F(ItemFactoryTest, TheFactoryMakesTheSevenRegisteredClassesByName) {
    Game::RegisterFighting();
    Game::RegisterRPG();
    Game::RegisterInventoryItems();
    Game::RegisterAI();
    Game::RegisterInventoryItems();  // again changes nothing
    for (const char* name : {"Armour", "HealthPotion", "ManaPotion", "Elixir", "Artefact", "Weapon", "Enchant"}) {
        SCOPED_TRACE(name);
        // Asserted rather than expected, because the next line dereferences what Create returns.
        ASSERT_TRUE(Game::InventoryItemFactory().Has(name));
        EXPECT_EQ(Game::InventoryItemFactory().Create(name)->GetClassName(), name);
    }
    // The wrap answers "bottle_wrap" as its class name, yet the factory does not know that name.
    EXPECT_FALSE(Game::InventoryItemFactory().Has("bottle_wrap"));
    using Factory = Utility::ObjectFactory<InventoryItem, string>;
    // Registering a taken name directly throws, whereas the repeated RegisterInventoryItems call
    // above has to pass quietly.
    EXPECT_THROW(Game::InventoryItemFactory().Register<Game::Armour>("Armour", "class Game::Armour"),
                 Factory::EDublicateError);
}

TEST_F(ItemFactoryTest, AnItemDescribesItselfOnlyWithANameAndAnOwner) {
    Game::RegisterRPG();
    Define("hero", R"({extenders {"rpgmodule"} {"zqinventory"}})");
    xEntity::eEntity* hero = Spawn("hero");
    Game::InventoryItemEntry entry;
    auto potion = std::make_unique<Game::HealthPotion>();
    EXPECT_FALSE(potion->Describe(entry)) << "no owner";
    // AddItem takes over the potion, so potion is empty from here on and the item is reached
    // through the returned pointer.
    InventoryItem* held = Game::ZQInventory::FromEntity(hero)->AddItem(std::move(potion));
    ASSERT_NE(held, nullptr);
    // Text put in beforehand shows that Describe replaces the description: "A potion. " is absent
    // from the result expected below.
    entry.description = "A potion. ";
    EXPECT_TRUE(held->Describe(entry));
    EXPECT_EQ(entry.description, "name{#health_potion_name} about{#health_potion_desc}invent{HealthPotion}entity{" +
                                     std::to_string(hero->ActorId()) + "}");
    Game::InventoryItemEntry unnamed;
    Game::Elixir elixir;
    // With an owner set, the missing name is the only reason left for Describe to refuse.
    elixir.SetOwner(hero);
    EXPECT_FALSE(elixir.Describe(unnamed)) << "no name";
}

}  // namespace
