// Potions and elixirs: drinking them, drinking on low health or mana, their descriptions and
// purchase kinds, their saved forms, the bottle wraps and the bottles collection.
#include <gtest/gtest.h>

#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/InventoryItems/Bottle/BottleWrap.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Bottle/ManaPotion.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "Game/InventoryItems/ItemsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "support/SampleData.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Health;

// Puts potions and elixirs into the inventory of a spawned unit, activates them and compares the
// unit's health, mana or perks. A successful drink removes the bottle from the inventory and
// destroys it, so what a test wants to know about a bottle it asks before Activate. The later
// tests need no unit: they save, wrap and clone bottles on their own and through the collection.
class BottlesTest : public ItemsTest::ItemsFixture {
protected:
    // The inventory takes over the potion, and the pointer returned is borrowed: it is good until
    // the potion is drunk.
    Game::HealthPotion* GiveHealthPotion(xEntity::eEntity* unit, float percent) {
        auto potion = std::make_unique<Game::HealthPotion>();
        potion->SetEffect(percent);
        return static_cast<Game::HealthPotion*>(InventoryOf(unit).AddItem(std::move(potion)));
    }
    // The unit must have a health extender, since the result is dereferenced unchecked. bearer has
    // one.
    static Health& HealthOf(xEntity::eEntity* unit) { return *xEntity::Extender<Health>(unit); }
};

TEST_F(BottlesTest, AHealthPotionAddsItsShareOfTheMaximumAndLeavesTheInventory) {
    struct Case {
        float current;
        float percent;
        float expected;
    };
    // The maximum is 200, so 25 % is worth 50: 40 becomes 90, while 190 would become 240 and is
    // held at 200. Each case has a new unit, so no earlier potion counts in the inventory check.
    for (const Case c : {Case{40.0f, 25.0f, 90.0f}, Case{190.0f, 25.0f, 200.0f}, Case{40.0f, 0.0f, 40.0f}}) {
        SCOPED_TRACE(c.current);
        xEntity::eEntity* unit = Spawn("bearer");
        HealthOf(unit).SetValue(c.current);
        GiveHealthPotion(unit, c.percent)->Activate();  // destroys the potion
        EXPECT_FLOAT_EQ(HealthOf(unit).GetValue(), c.expected);
        EXPECT_EQ(InventoryOf(unit).Count(Game::InventoryItem::CONSUMABLES), 0) << "even a 0 % potion is drunk";
    }
}

TEST_F(BottlesTest, APotionWithoutItsValueHolderStaysAndNamesTheOwner) {
    // An inventory without health: the unit can carry the potion but has nothing for it to fill.
    Define("plain", R"({extenders {"zqinventory"}})");
    xEntity::eEntity* unit = Spawn("plain");
    xConsole::eCapture console;
    Game::HealthPotion* potion = GiveHealthPotion(unit, 25.0f);
    potion->Activate();
    // The failed drink leaves the potion in place, so it is not lost. Only the start of the
    // message is compared, as the owner's name follows it.
    EXPECT_EQ(InventoryOf(unit).Count(Game::InventoryItem::CONSUMABLES), 1);
    EXPECT_NE(console.Text().find("Potion activate error: can not find health in "), std::string::npos);
}

TEST_F(BottlesTest, UsePotionIfLowDrinksOnlyBelowTheThreshold) {
    xEntity::eEntity* unit = Spawn("bearer");
    auto manaPotion = std::make_unique<Game::ManaPotion>();
    manaPotion->SetEffect(50.0f);
    // The mana potion goes in first on purpose: the search for a health potion has to pass over it
    // instead of stopping at the first bottle.
    InventoryOf(unit).AddItem(std::move(manaPotion));
    GiveHealthPotion(unit, 25.0f);
    HealthOf(unit).SetValue(70.0f);  // 35 %
    EXPECT_FALSE(Health::UsePotionIfLow(unit));
    // Of a maximum of 200, 70 is 35 % and not low, while 50 is 25 % and low. The potion then adds
    // 50, which makes 100, or 50 %, and the next call declines.
    HealthOf(unit).SetValue(50.0f);  // 25 %
    EXPECT_TRUE(Health::UsePotionIfLow(unit)) << "the health potion behind the mana potion is found";
    EXPECT_FLOAT_EQ(HealthOf(unit).GetValue(), 100.0f);
    EXPECT_FALSE(Health::UsePotionIfLow(unit)) << "no longer low";
    HealthOf(unit).SetValue(10.0f);
    EXPECT_FALSE(Health::UsePotionIfLow(unit)) << "no potion left";
    Game::Mana& mana = *xEntity::Extender<Game::Mana>(unit);
    // The mana potion was left alone by the health calls and is still there. It adds 50 % of the
    // maximum to the 10 %, which makes 0.6 of it.
    mana.SetValue(0.1f * mana.GetMax());
    EXPECT_TRUE(Game::Mana::UsePotionIfLow(unit)) << "mana at 10 %";
    EXPECT_FLOAT_EQ(mana.GetValue(), 0.6f * mana.GetMax());
    EXPECT_FALSE(Health::UsePotionIfLow(nullptr));
}

TEST_F(BottlesTest, AnElixirGivesItsPerkOnceAndDescribesItsType) {
    xEntity::eEntity* unit = Spawn("bearer");
    auto made = std::make_unique<Game::Elixir>();
    made->SetPerk(eTag("haste"));
    made->SetType(Game::Elixir::TypeFromName("speed"));
    auto* elixir = static_cast<Game::Elixir*>(InventoryOf(unit).AddItem(std::move(made)));
    EXPECT_EQ(elixir->GetPurchaseKind(), 17);
    Game::InventoryItemEntry entry;
    // Description, purchase kind and CanDrink are read here because the elixir is gone after
    // Activate. The key is made from the type, speed, and not from the perk.
    ASSERT_TRUE(elixir->Describe(entry));
    EXPECT_EQ(entry.key, "sell_elixir_speed");
    EXPECT_EQ(entry.icon, "IMG_sell_elixir_speed");
    EXPECT_EQ(entry.second, 10);
    EXPECT_TRUE(elixir->CanDrink());
    elixir->Activate();  // destroys the elixir
    EXPECT_TRUE(ModuleOf(unit).HasPerk(eTag("haste")));
    EXPECT_EQ(InventoryOf(unit).Count(Game::InventoryItem::CONSUMABLES), 0);

    // The haste from the first elixir is still held, so a second one with the same perk cannot be
    // drunk. It has no type set, which shows that CanDrink goes by the perk.
    auto second = std::make_unique<Game::Elixir>();
    second->SetPerk(eTag("haste"));
    EXPECT_FALSE(static_cast<Game::Elixir*>(InventoryOf(unit).AddItem(std::move(second)))->CanDrink())
        << "the perk is held";
    EXPECT_EQ(Game::Elixir::PurchaseKindOfType(9), -1) << "a new elixir's type has no purchase kind";
    EXPECT_EQ(Game::Elixir::PurchaseKindOfType(-1), -1);
}

TEST_F(BottlesTest, BottlesStoreLoadAndStoreTheSame) {
    Game::HealthPotion potion;
    potion.SetEffect(25.0f);
    potion.SetPrice(Game::TreasureKeeper::FromGold(20.0f));
    potion.SetEditorName(eTag("small"));
    // The copies start without the values set above, so what the checks find in them has come from
    // the saved text.
    Game::HealthPotion potionCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(potion, potionCopy));
    EXPECT_EQ(potionCopy.GetEffect(), 25.0f);
    Game::Elixir elixir;
    elixir.SetPerk(eTag("haste"));
    elixir.SetType(3);
    Game::Elixir elixirCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(elixir, elixirCopy));
    EXPECT_EQ(elixirCopy.GetType(), 3);
    Game::BottleWrap wrap("ManaPotion");
    Game::BottleWrap wrapCopy;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(wrap, wrapCopy));
    EXPECT_EQ(wrapCopy.GetTypeName(), "ManaPotion");
}

TEST_F(BottlesTest, AWrapOfAnUnknownTypeIsEmptyAndWritesNoType) {
    Game::BottleWrap wrap("Beer");
    // An unknown type leaves the wrap without a bottle. Its name getters then answer empty instead
    // of reaching into one, and saving writes no bottle_type.
    EXPECT_EQ(wrap.GetBottle(), nullptr);
    EXPECT_TRUE(wrap.GetTypeName().empty());
    EXPECT_TRUE(wrap.GetWrappedEditorName().empty());
    auto store = [](Game::BottleWrap& w, xIo::xSdl::eWriter& out) { w.Save(out); };
    EXPECT_EQ(TestSupport::SdlStoreText(wrap, store).find("bottle_type"), std::string::npos);
    xConsole::eCapture console;
    Game::BottleWrap known("HealthPotion");
    EXPECT_NE(console.Text().find("Bottle <HealthPotion> created ok"), std::string::npos);
    known.SetWrappedEditorName(eTag("big"));
    // clone owns the copy and must outlive the cast pointer beside it. Both the bottle and its
    // editor name are copied, so an edit of the clone's bottle does not touch the original's.
    const std::unique_ptr<Game::InventoryItem> clone = known.Clone();
    auto* cloned = static_cast<Game::BottleWrap*>(clone.get());
    ASSERT_NE(cloned->GetBottle(), nullptr);
    EXPECT_NE(cloned->GetBottle(), known.GetBottle()) << "a clone has its own bottle";
    EXPECT_EQ(cloned->GetWrappedEditorName(), eTag("big"));
}

TEST_F(BottlesTest, TheSampleBottlesRoundTripThroughTheCollection) {
    // The collection is read from the sample data, so this has to be mounted before Reload.
    ASSERT_TRUE(TestSupport::MountSampleData());
    Game::BottlesCollection collection;
    collection.Reload();
    ASSERT_EQ(collection.Count(), 3);
    auto* potion = dynamic_cast<Game::HealthPotion*>(collection.FindItem("health_small"));
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->GetEffect(), 25.0f);
    Game::BottlesCollection copy;
    // The collection is written and read by StoreTo and LoadFrom, so these are passed in, where
    // the single bottles above need no functions.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        collection, copy, [](Game::BottlesCollection& c, xIo::xSdl::eWriter& w) { c.StoreTo(w); },
        [](Game::BottlesCollection& c, xIo::xSdl::eReader& r) { c.LoadFrom(r); }));
    Game::BottleWrap* added = collection.NewItem("HealthPotion");
    ASSERT_NE(added, nullptr);
    // The new name is the type and the number of items before the addition, 3. An unknown type
    // gives null and adds nothing.
    EXPECT_EQ(added->GetWrappedEditorName(), eTag("HealthPotion_3"));
    EXPECT_EQ(collection.NewItem("Beer"), nullptr);
    collection.Reload();
    EXPECT_EQ(collection.Count(), 3) << "a reload drops the edits";
}

}  // namespace
