// The goods that end up with a hero: which names make a commodity invalid, the prices of armour
// and weapons from their collections, the weapon that starts switched off, the potion following a
// bottle's rename, availability by invention, the saved forms of the seven kinds, and the sample's
// tavern goods read from the settings.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Game/EntityTrading/Commodities/CommodityAction.h"
#include "Game/EntityTrading/Commodities/CommodityArmour.h"
#include "Game/EntityTrading/Commodities/CommodityArtefact.h"
#include "Game/EntityTrading/Commodities/CommodityElixir.h"
#include "Game/EntityTrading/Commodities/CommodityEnchant.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/InventoryItems/Collections/BottlesCollection.h"
#include "GoodsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// Two sorts of commodity are tested: loose ones made by Naming(), which no shop holds, and the
// sample tavern's own, reached through Tavern(). Loose ones still look up the shared collections,
// answer to bottle renames and follow the shop type, so the order of SetType and construction
// matters in several tests. The tavern entity from the fixture serves as the seller wherever
// availability is asked.
class ItemCommoditiesTest : public TradingTest::GoodsFixture {
protected:
    static Shop& Tavern() { return *TheShops().FindShop("tavern"); }
    // Makes a commodity that only names its item. Set gives the value without marking the
    // parameter as set, which the rename test relies on when it checks IsSet.
    template <class Kind>
    static std::unique_ptr<Kind> Naming(const char* item) {
        auto commodity = std::make_unique<Kind>();
        commodity->ItemParam().Set(eTag(item));
        return commodity;
    }
};

TEST_F(ItemCommoditiesTest, OnlyArmourPotionsAndWeaponsCheckTheirItem) {
    // The base class pointer lets one loop put the same questions to all seven kinds.
    struct Case {
        std::unique_ptr<CommodityItem> commodity;
        bool valid;
        const char* text;
    };
    Case cases[] = {
        {Naming<CommodityAction>("no_action"), true, ""},
        {Naming<CommodityArtefact>("no_artefact"), true, ""},
        {Naming<CommodityElixir>("no_elixir"), true, ""},
        {Naming<CommodityEnchant>("no_enchant"), true, ""},
        {Naming<CommodityPotion>("health_small"), true, ""},
        {Naming<CommodityPotion>("no_bottle"), false, "Potion commodity validation fail! Bottle no_bottle not found!"},
        {Naming<CommodityArmour>("hero_warrior/2"), true, ""},
        {Naming<CommodityArmour>("hero_warrior/7"), false, "Weapon commodity validation fail! Armour hero_warrior/7 not found!"},
        {Naming<CommodityWeapon>("axes/axe1"), true, ""},
        {Naming<CommodityWeapon>("axes/axe9"), false, "Weapon commodity validation fail! Weapon axes/axe9 not found!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commodity->GetItemName().str());
        EXPECT_EQ(c.commodity->IsValid(), c.valid);
        // A valid commodity must give an empty text, so the flag and the message cannot disagree.
        EXPECT_EQ(c.commodity->GetValidationError(), c.text);
        EXPECT_EQ(c.commodity->GetProductionTime(), 0.0f);
        // The list is new for each case, so a size of 0 means that this very commodity added
        // nothing.
        Game::PrerequisiteInfoList list;
        c.commodity->GetPrerequisites(true, list, tavern);
        EXPECT_EQ(list.Size(), 0) << "item goods add no prerequisite lines";
    }
}

TEST_F(ItemCommoditiesTest, ArmourAndWeaponsCostWhatTheirCollectionsSay) {
    auto mail = Naming<CommodityArmour>("hero_warrior/2");
    // A cost of 999 is planted to show it is ignored: the armour still costs the 90 its collection
    // gives.
    mail->CostParam().Set(TreasureKeeper::FromGold(999.0f));
    TreasureKeeper price;
    mail->GetPrice(price, Game::KingdomDescriptor(), nullptr);
    EXPECT_EQ(price.Get(TreasureKeeper::MONEY), 90.0f) << "the cost parameter prices nothing";
    // The same price object is used again; 25 and not 115 shows that GetPrice replaces what was
    // there.
    Naming<CommodityWeapon>("axes/axe1")->GetPrice(price, Game::KingdomDescriptor(), nullptr);
    EXPECT_EQ(price.Get(TreasureKeeper::MONEY), 25.0f);
    EXPECT_FALSE(mail->IsGeneralGood());
    EXPECT_TRUE(Naming<CommodityPotion>("health_small")->IsGeneralGood());

    // The armour left its collection.
    auto gone = Naming<CommodityArmour>("hero_warrior/7");
    xConsole::eCapture console;
    // The 5 gold put in beforehand must vanish. An item missing from its collection leaves every
    // checked resource disabled and at zero, unlike an unknown invention, whose price stays
    // enabled at zero.
    price = TreasureKeeper::FromGold(5.0f);
    gone->GetPrice(price, Game::KingdomDescriptor(), nullptr);
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Can't get cost to armour hero_warrior/7"});
    EXPECT_FALSE(price.IsEnabled(TreasureKeeper::MONEY));
    EXPECT_FALSE(price.IsEnabled(TreasureKeeper::WOOD));
    EXPECT_EQ(price.Get(TreasureKeeper::MONEY), 0.0f);
}

TEST_F(ItemCommoditiesTest, ANewWeaponIsSwitchedOffAndInMissionModeThatIsSet) {
    // The shop type is read when the weapon is constructed: this one is made before the switch to
    // MISSION and the other after it, and only the second has its switched off state marked as
    // set.
    CommodityWeapon global;
    EXPECT_FALSE(global.IsEnabled());
    EXPECT_FALSE(global.EnabledParam().IsSet());
    EXPECT_TRUE(CommodityArmour().IsEnabled()) << "the others start switched on";
    TheShops().SetType(Shops::MISSION);
    CommodityWeapon mission;
    EXPECT_FALSE(mission.IsEnabled());
    EXPECT_TRUE(mission.EnabledParam().IsSet());
    // Being marked as set is what brings the value into the text, so a mission's weapon writes its
    // "false" out.
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { mission.Save(w); });
    EXPECT_NE(text.find("{value false}"), std::string::npos) << text;
}

TEST_F(ItemCommoditiesTest, APotionFollowsTheRenameOfItsOwnBottleOnly) {
    auto health = Naming<CommodityPotion>("health_small");
    // The id is given only so that the console line can name this commodity.
    health->SetId(eTag("healing"));
    auto mana = Naming<CommodityPotion>("mana_small");
    Game::BottlesCollection& bottles = *Game::BottlesCollection::Get();
    Game::InventoryItem* wrap = nullptr;
    // The bottle is found by its editor name, the same name a potion refers to.
    for (int i = 0; i < bottles.Count(); ++i)
        if (bottles.GetItemEditorName(*bottles.Item(i)) == "health_small") wrap = bottles.Item(i);
    ASSERT_NE(wrap, nullptr);
    xConsole::eCapture console;
    // Renaming through the collection is what reaches the potions. Those naming the old bottle
    // change, three in all, with one console line each; the mana potion names another bottle and
    // is left alone.
    bottles.Item_Name(*wrap, "health_big");
    EXPECT_EQ(health->GetItemName(), eTag("health_big"));
    EXPECT_EQ(mana->GetItemName(), eTag("mana_small"));
    EXPECT_TRUE(health->IsValid());
    EXPECT_FALSE(health->ItemParam().IsSet()) << "marked set in mission mode only";
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                   "Bottle health_small was renamed. Commodity healing_potion changes reference to bottle health_big",
                                   "Bottle health_small was renamed. Commodity smithy_healing changes reference to bottle health_big",
                                   "Bottle health_small was renamed. Commodity healing changes reference to bottle health_big"}))
        << "the tavern's and the smithy's healing potions follow too";
    TheShops().SetType(Shops::MISSION);
    // The second rename goes back to the first name, now in mission mode. The same potion that
    // stayed unmarked before is marked as set this time, so the mode at the time of the rename
    // decides, not the mode at construction.
    bottles.Item_Name(*wrap, "health_small");
    EXPECT_EQ(health->GetItemName(), eTag("health_small"));
    EXPECT_TRUE(health->ItemParam().IsSet());
}

TEST_F(ItemCommoditiesTest, CastsCompareKindsOnly) {
    CommodityWeapon weapon;
    Commodity* any = &weapon;
    // The cast starts from the base pointer, as code that gets a commodity from a price list
    // would: the matching kind gives the same object back, another kind gives null.
    EXPECT_EQ(CommodityWeapon::Cast(any), &weapon);
    EXPECT_EQ(CommodityArmour::Cast(any), nullptr);
    // Kinds are written as plain numbers and names as literal text, so renumbering the constants
    // or renaming a class key fails here.
    const struct {
        std::function<std::unique_ptr<Commodity>()> make;
        int kind;
        const char* name;
    } kinds[] = {{[] { return std::make_unique<CommodityAction>(); }, 11, "commodity_action"},
                 {[] { return std::make_unique<CommodityArmour>(); }, 10, "commodity_armour"},
                 {[] { return std::make_unique<CommodityArtefact>(); }, 13, "commodity_artefact"},
                 {[] { return std::make_unique<CommodityElixir>(); }, 12, "commodity_elixir"},
                 {[] { return std::make_unique<CommodityEnchant>(); }, 14, "commodity_enchant"},
                 {[] { return std::make_unique<CommodityPotion>(); }, 6, "commodity_potion"},
                 {[] { return std::make_unique<CommodityWeapon>(); }, 7, "commodity_weapon"}};
    for (const auto& k : kinds) {
        const std::unique_ptr<Commodity> commodity = k.make();
        EXPECT_EQ(commodity->GetKind(), k.kind);
        EXPECT_EQ(commodity->DDA_Name(), k.name);
    }
}

TEST_F(ItemCommoditiesTest, GoodsWaitForTheirInventionAndArmourForEveryOfferOfIt) {
    auto ring = Naming<CommodityArtefact>("ring_of_haste");
    auto axe = Naming<CommodityWeapon>("axes/axe1");
    auto* ale = CommodityInvention::Cast(Tavern().FindCommodity(CT_INVENTION, eTag("strong_ale")));
    ale->SetInvention(eTag("strong_ale"));
    // A weapon starts switched off, so without this the checks of the axe would fail for a reason
    // that has nothing to do with inventions.
    axe->SetEnabled(true);
    EXPECT_TRUE(ring->IsAvailable(false, tavern));
    EXPECT_TRUE(axe->IsAvailable(false, tavern));
    // Until the ale is researched both goods are unavailable, yet the axe still counts as enabled:
    // enabled asks whether the invention can be had at all, available whether it is there now.
    ring->SetInventionName("strong_ale");
    axe->SetInventionName("strong_ale");
    EXPECT_FALSE(ring->IsAvailable(false, tavern)) << "the ale is not brewed";
    EXPECT_FALSE(axe->IsAvailable(false, tavern));
    EXPECT_TRUE(axe->IsEnabled());
    // The tavern's only offer of the ale switched off: the weapon is off, the artefact is not.
    ale->SetEnabled(false);
    EXPECT_FALSE(axe->IsEnabled());
    EXPECT_TRUE(ring->IsEnabled());
    // An invention sold nowhere blocks nothing, nor does waiting for none.
    axe->SetInventionName("cider");
    EXPECT_TRUE(axe->IsEnabled());
    axe->SetInventionName("");
    EXPECT_TRUE(axe->IsAvailable(false, tavern));
}

TEST_F(ItemCommoditiesTest, EachKindSavesItsBaseInventionAndItemUnderItsOwnKeys) {
    // Makers and not objects are listed because each row needs two: one to load and save, and a
    // new one to read the result. The base keys follow no single pattern, those of artefacts and
    // enchants ending in "_name", so they are spelled out for each kind.
    const struct {
        std::function<std::unique_ptr<CommodityItem>()> make;
        const char* baseKey;
        const char* itemKey;
    } kinds[] = {{[] { return std::make_unique<CommodityAction>(); }, "commodity_action_base", "action_name"},
                 {[] { return std::make_unique<CommodityArmour>(); }, "armour_base", "armour_name"},
                 {[] { return std::make_unique<CommodityArtefact>(); }, "commodity_artefact_name", "artefact_name"},
                 {[] { return std::make_unique<CommodityElixir>(); }, "commodity_elixir_base", "elixir_name"},
                 {[] { return std::make_unique<CommodityEnchant>(); }, "commodity_enchant_name", "enchant_name"},
                 {[] { return std::make_unique<CommodityPotion>(); }, "potion_base", "potion_name"},
                 {[] { return std::make_unique<CommodityWeapon>(); }, "weapon_base", "weapon_name"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.baseKey);
        const std::unique_ptr<CommodityItem> original = k.make();
        // The text puts the item first and the base last, the reverse of what Save writes, with
        // production_time outside the base and an unknown key at the end. Loading must cope with
        // all of it.
        auto reader = xIo::xSdl::eReader::FromText(std::string("{") + k.itemKey + " {value \"thing\"}} {invention_helper {invention_name {value \"strong_ale\"}}} {" +
                                                       k.baseKey + " {cost {value \"money\" 30.0}}} {production_time {value 2.0}} {other 1}",
                                                   "@/saves/x.sav");
        original->Load(reader);
        EXPECT_EQ(original->GetItemName(), eTag("thing"));
        EXPECT_EQ(original->GetInvention(), eTag("strong_ale"));
        EXPECT_TRUE(original->CostParam().IsSet());
        EXPECT_TRUE(original->ProductionTimeParam().IsSet()) << "a base key standing alone still reads";
        const std::unique_ptr<CommodityItem> fresh = k.make();
        std::string text;
        EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
            *original, *fresh, [](CommodityItem& c, xIo::xSdl::eWriter& w) { c.Save(w); },
            [](CommodityItem& c, xIo::xSdl::eReader& r) { c.Load(r); }, &text));
        // Position 0 means that the base block opens the text; the invention follows, then the
        // item. This is the order Save keeps whatever order was read.
        EXPECT_EQ(text.find(std::string("{") + k.baseKey), 0u) << text;
        EXPECT_LT(text.find("{invention_helper"), text.find(std::string("{") + k.itemKey)) << text;
        EXPECT_EQ(fresh->GetItemName(), eTag("thing"));
    }
}

TEST_F(ItemCommoditiesTest, TheSampleTavernSellsAHerosGoods) {
    const auto* mana = CommodityPotion::Cast(Tavern().FindCommodity(CT_POTION, eTag("mana_potion")));
    ASSERT_NE(mana, nullptr);
    EXPECT_EQ(mana->GetItemName(), eTag("mana_small"));
    // A value read from the settings does not count as set, though it is there and in use.
    EXPECT_FALSE(mana->ItemParam().IsSet());
    const auto* axe = CommodityWeapon::Cast(Tavern().FindCommodity(CT_WEAPON, eTag("axe1")));
    ASSERT_NE(axe, nullptr);
    EXPECT_TRUE(axe->IsEnabled()) << "the settings switch it on";
    EXPECT_EQ(axe->GetItemName(), eTag("axes/axe1"));
    // Every kind must have a price list, even an empty one, since the pointer is used unchecked. A
    // failure prints the commodity's own validation text.
    for (int kind = 0; kind < CT_COUNT; ++kind) {
        const PriceListBase* list = Tavern().GetPriceList(kind);
        for (int i = 0; i < list->Count(); ++i) EXPECT_TRUE(list->At(i)->IsValid()) << list->At(i)->GetValidationError();
    }
    // These go through the seller and not the shop. The seller finds goods that are switched on,
    // one for each kind listed, while the tavern's healing potion exists in the shop but is not
    // found because it is off.
    for (const auto& [kind, tag] : std::vector<std::pair<int, const char*>>{{CT_ACTION, "war_cry"},
                                                                            {CT_ELIXIR, "elixir_speed"},
                                                                            {CT_ARTEFACT, "ring_of_haste"},
                                                                            {CT_ENCHANT, "stunning_blow"},
                                                                            {CT_WEAPON, "axe1"},
                                                                            {CT_POTION, "mana_potion"}})
        EXPECT_NE(SellerOf(tavern).FindCommodity(eTag(tag), kind), nullptr) << tag;
    EXPECT_EQ(SellerOf(tavern).FindCommodity(eTag("healing_potion"), CT_POTION), nullptr) << "switched off";
}

}  // namespace
