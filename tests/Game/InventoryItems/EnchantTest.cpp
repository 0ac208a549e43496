// Enchants: what applying and removing does per type, the weapon's list of enchant perks, the
// saved form (a type outside the table refuses the enchant), and "zqEnumEnchants".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/AI/RegisterAI.h"
#include "Game/EntityTrading/GoodsFixture.h"
#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/InventoryItems/PurchaseKinds.h"
#include "Game/RPG/RPGModule.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/script/Console.h"
#include "support/SdlRoundTrip.h"

namespace {

using Game::Enchant;

// Gives a buyer an axe and enchants, then switches the enchants on and off to see where the perk
// goes. The type decides: an attack enchant writes its perk into the weapon's list, a static one
// gives it to the buyer's own module, and help and buff change neither. The tests therefore look
// at both places, through WeaponEnchants and Module. The other tests cover the description, the
// saved form and the console list.
class EnchantTest : public TradingTest::GoodsFixture {
protected:
    void SetUp() override {
        GoodsFixture::SetUp();
        Game::RegisterAI();
        // The axe is a clone, so the perks the tests put on it do not reach the one in the weapon
        // collection. The inventory owns it, and weapon only points to it.
        weapon = static_cast<Game::Weapon*>(InventoryOf(buyer).AddItem(Game::WeaponCollection::Get()->FindItem("axes/axe1")->Clone()));
    }
    // Gives the buyer an enchant and replaces its perk, so a test can choose type, name and perk
    // freely. It is not yet active when returned.
    Enchant* Carry(int type, const char* name, const char* perk) {
        Enchant* enchant = GiveEnchant(buyer, type, name);
        enchant->SetPerk(eTag(perk));
        return enchant;
    }
    // Keeps the order of the weapon's list, which matters to the tests on removal and on the
    // limit.
    std::vector<std::string> WeaponEnchants() const {
        std::vector<std::string> perks;
        for (const eTag& perk : weapon->GetEnchants()) perks.push_back(perk.str());
        return perks;
    }
    Game::RPGModule& Module() { return *Game::RPGModule::Find(buyer); }

    Game::Weapon* weapon = nullptr;
};

TEST_F(EnchantTest, AnAttackEnchantPutsItsPerkOnTheWeaponOnce) {
    Enchant* venom = Carry(Enchant::TYPE_ATTACK, "venom", "poison");
    venom->Activate();
    // The second activation finds the perk already on the weapon and adds nothing. The enchant
    // itself keeps no record of it, so IsActive stays false.
    venom->Activate();
    EXPECT_EQ(WeaponEnchants(), std::vector<std::string>{"poison"});
    EXPECT_FALSE(venom->IsActive()) << "the applied state is the weapon's";
    // poison holds the first of the five places, so a to d fill the rest and e is dropped.
    for (const char* perk : {"a", "b", "c", "d", "e"}) Carry(Enchant::TYPE_ATTACK, perk, perk)->Activate();
    EXPECT_EQ(WeaponEnchants(), (std::vector<std::string>{"poison", "a", "b", "c", "d"})) << "five at most";
}

TEST_F(EnchantTest, RemovingTheFirstOfThreeMovesTheLastIntoItsPlace) {
    std::vector<Enchant*> three;
    for (const char* perk : {"first", "second", "third"}) three.push_back(Carry(Enchant::TYPE_ATTACK, perk, perk));
    for (Enchant* enchant : three) enchant->Activate();
    three.front()->Deactivate();
    // The gap is filled from the end instead of closing up, so first, second, third becomes third,
    // second. Code that reads the list must not count on the order of activation.
    EXPECT_EQ(WeaponEnchants(), (std::vector<std::string>{"third", "second"}));
}

TEST_F(EnchantTest, AStaticEnchantGivesItsPerkToTheOwnerAndHelpOrBuffNothing) {
    Enchant* ward = Carry(Enchant::TYPE_STATIC, "stone_ward", "stone_skin");
    ward->Activate();
    EXPECT_TRUE(Module().HasPerk(eTag("stone_skin")));
    ward->Deactivate();
    EXPECT_FALSE(Module().HasPerk(eTag("stone_skin")));
    // For these types neither the weapon nor the buyer gets the perk, and switching them off is
    // accepted as well.
    for (const int type : {Enchant::TYPE_HELP, Enchant::TYPE_BUFF}) {
        Enchant* enchant = Carry(type, "charm", "haste");
        enchant->Activate();
        EXPECT_TRUE(WeaponEnchants().empty());
        EXPECT_FALSE(Module().HasPerk(eTag("haste")));
        enchant->Deactivate();
    }
}

TEST_F(EnchantTest, AnEnchantOfAnotherTypeIsReportedAndDoesNothing) {
    xDebug::eCapture reports;
    // The type is borrowed from the list of purchase kinds and is not one an enchant acts on.
    Enchant* odd = Carry(Game::AI::PT_ARMOUR, "odd", "haste");
    odd->Activate();
    odd->Deactivate();
    const auto seen = reports.Reports();
    // Activate and Deactivate each report the type once, and in that order. The size is asserted
    // first because the entries are then read by index.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "Udefined type <EnchantType>.");
    EXPECT_EQ(seen[0].line, 92);
    EXPECT_EQ(seen[1].line, 134);
    EXPECT_TRUE(WeaponEnchants().empty());
    EXPECT_FALSE(Module().HasPerk(eTag("haste")));
}

TEST_F(EnchantTest, TheInventoryListsItAsGoodsSoldUnderItsName) {
    Game::InventoryItemEntry entry;
    ASSERT_TRUE(Carry(Enchant::TYPE_HELP, "stone_ward", "stone_skin")->Describe(entry));
    EXPECT_EQ(entry.key, "sell_stone_ward");
    EXPECT_EQ(entry.second, 13);
    EXPECT_EQ(entry.icon, "IMG_sell_stone_ward");
    // rfind from position 0 matches at the start only, so this compares the beginning of the
    // description and leaves the rest open.
    EXPECT_EQ(entry.description.rfind("name{#sell_stone_ward_name}about{#sell_stone_ward_desc}", 0), 0u) << entry.description;
    EXPECT_FALSE(Enchant().Describe(entry)) << "without name and owner";
}

TEST_F(EnchantTest, TheSavedFormKeepsNamePerkTypeAndCost) {
    Enchant original;
    original.SetName(eTag("stone_ward"));
    original.SetPerk(eTag("stone_skin"));
    original.SetType(Enchant::TYPE_STATIC);
    original.SetPrice(Game::TreasureKeeper::FromGold(60.0f));
    Enchant loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(original, loaded));
    EXPECT_EQ(loaded.GetName(), eTag("stone_ward"));
    EXPECT_EQ(loaded.GetPerk(), eTag("stone_skin"));
    EXPECT_EQ(loaded.GetType(), Enchant::TYPE_STATIC);
    EXPECT_EQ(loaded.GetPrice().Get(Game::TreasureKeeper::MONEY), 60.0f);
    EXPECT_FALSE(loaded.IsRefused());
    // Cloning is a second way of copying beside the saved form and has to keep the type too.
    const std::unique_ptr<Game::InventoryItem> clone = original.Clone();
    EXPECT_EQ(static_cast<const Enchant&>(*clone).GetType(), Enchant::TYPE_STATIC);
}

TEST_F(EnchantTest, ASavedTypeOutsideTheTableRefusesThatEnchantOnly) {
    // The capture starts before the definition is made and the entity placed, so a report from
    // either step is seen.
    xDebug::eCapture reports;
    Define("charmed", R"({extenders {"fixed_rpgmodule"} {"zqinventory" {allitems {Enchant {name "a"} {type "enchant_help"}}
                                                                           {Enchant {name "b"} {type "enchant_sword"}}}}})");
    xEntity::eEntity* charmed = Place("charmed");
    // The first enchant is kept although the one after it is refused: a bad type costs that item
    // and not the whole inventory. The single report names the type.
    ASSERT_EQ(Carried(charmed, Game::InventoryItem::EQUIPMENT), std::vector<std::string>{"Enchant"});
    EXPECT_EQ(static_cast<const Enchant*>(InventoryOf(charmed).Item(Game::InventoryItem::EQUIPMENT, 0))->GetName(), eTag("a"));
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_NE(reports.Texts().front().find("enchant_sword"), std::string::npos);
}

TEST_F(EnchantTest, TheConsoleListsTheEnchantTable) {
    xConsole::eCapture console;
    ASSERT_TRUE(xConsole::ExecString("zqEnumEnchants"));
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Enchant {name = stunning_blow; perk = stun}",
                                                         "Enchant {name = stone_ward; perk = stone_skin}"}));
    console.Clear();
    // The command reads whichever table is the current instance, so an empty one gives no lines
    // and no error.
    Game::EnchantsDB empty;
    Game::EnchantsDB::SetInstance(&empty);
    ASSERT_TRUE(xConsole::ExecString("zqEnumEnchants"));
    EXPECT_TRUE(console.Lines().empty());
    // The fixture's table goes back in because empty is a local and is destroyed at the end of
    // this test.
    Game::EnchantsDB::SetInstance(&enchants);
}

}  // namespace
