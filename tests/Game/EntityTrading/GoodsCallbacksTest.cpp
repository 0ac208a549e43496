// The deliveries of what a hero buys for himself: armour in place of the first armour, a weapon
// without the enchants bound to the old one, items carrying their price, actions, the refusals
// (wrong kind, invalid commodity, a missing table entry, a full list) that pay the buyer back,
// the buyer who is gone, and the callbacks' saved form and registration.
#include <gtest/gtest.h>

#include <memory>

#include "Game/EntityTrading/BuyActionOrderCallback.h"
#include "Game/EntityTrading/BuyArmourOrderCallback.h"
#include "Game/EntityTrading/BuyArtefactOrderCallback.h"
#include "Game/EntityTrading/BuyBottleOrderCallback.h"
#include "Game/EntityTrading/BuyElixirOrderCallback.h"
#include "Game/EntityTrading/BuyEnchantOrderCallback.h"
#include "Game/EntityTrading/BuyRestOrderCallback.h"
#include "Game/EntityTrading/BuyWeaponOrderCallback.h"
#include "Game/EntityTrading/Commodities/CommodityAction.h"
#include "Game/EntityTrading/Commodities/CommodityArmour.h"
#include "Game/EntityTrading/Commodities/CommodityArtefact.h"
#include "Game/EntityTrading/Commodities/CommodityElixir.h"
#include "Game/EntityTrading/Commodities/CommodityEnchant.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityWeapon.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/Fighting/Weapon.h"
#include "Game/InventoryItems/Armour.h"
#include "Game/InventoryItems/Artefact.h"
#include "Game/InventoryItems/Bottle/Bottle.h"
#include "Game/InventoryItems/Bottle/Elixir.h"
#include "Game/InventoryItems/Collections/ArmourCollection.h"
#include "Game/InventoryItems/Collections/WeaponCollection.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/Unit.h"
#include "GoodsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::InventoryItem;
using Game::TreasureKeeper;
constexpr int EQUIPMENT = InventoryItem::EQUIPMENT;
constexpr int CONSUMABLES = InventoryItem::CONSUMABLES;

class GoodsCallbacksTest : public TradingTest::GoodsFixture {
protected:
    // A commodity of the kind in the tavern's shop, naming the item, at that price.
    template <class Kind>
    Kind& Offer(const char* id, const char* item, float price = 10.0f) {
        // Kind::KIND picks the price list and Kind is the type cast to, so the two have to belong
        // together: the cast is unchecked and relies on that list creating goods of this class.
        auto* commodity = static_cast<Kind*>(SellerOf(tavern).GetShop()->GetPriceList(Kind::KIND)->Add(id));
        commodity->ItemParam().Set(eTag(item));
        commodity->CostParam().Set(TreasureKeeper::FromGold(price));
        // Enabled before the rebuild, since a disabled good is left out of what the seller offers.
        commodity->SetEnabled(true);
        SellerOf(tavern).RebuildPriceList(Kind::KIND);
        return *commodity;
    }
    // The live keeper on the buyer's own cash card. It goes away with the buyer, so a reference
    // must not be kept past the buyer's deletion.
    TreasureKeeper& Purse() { return Game::Unit::GetPersonalCashCard(buyer)->Keeper(); }
    TreasureKeeper& TavernAccount() { return *Game::Building::FromEntity(tavern)->CashMachine()->GetAccount(0); }
    // The collection's item is a shared pattern. The inventory takes ownership of what it is
    // given, so it gets a clone.
    std::unique_ptr<InventoryItem> ArmourOf(int grade) {
        return Game::ArmourCollection::Get()->FindItem("hero_warrior/" + std::to_string(grade))->Clone();
    }
    std::unique_ptr<InventoryItem> Axe() { return Game::WeaponCollection::Get()->FindItem("axes/axe2")->Clone(); }
};

// Two armours of grade 1 are carried and one of grade 2 is bought. The first is removed, the
// second moves up to index 0, and the new one is appended at index 1 and put into use.
TEST_F(GoodsCallbacksTest, ArmourReplacesOnlyTheFirstArmourThenTheLookChangesAndThePurchaseEnds) {
    auto& mail = Offer<CommodityArmour>("mail", "hero_warrior/2");
    InventoryOf(buyer).AddItem(ArmourOf(1));
    // The pointer is kept to tell the two equal armours apart; comparing grades could not show
    // which of them was removed.
    InventoryItem* second = InventoryOf(buyer).AddItem(ArmourOf(1));
    // Forgets what was logged while the inventory was being filled, so that the codes below belong
    // to the purchase.
    LogOf(buyer).codes.clear();
    BuyArmourOrderCallback callback(buyer);
    EXPECT_TRUE(callback.Process(&mail));
    ASSERT_EQ(InventoryOf(buyer).Count(EQUIPMENT), 2);
    EXPECT_EQ(InventoryOf(buyer).Item(EQUIPMENT, 0), second) << "the second armour stays";
    const auto* bought = dynamic_cast<const Game::Armour*>(InventoryOf(buyer).Item(EQUIPMENT, 1));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->GetLevel(), 2);
    EXPECT_TRUE(bought->IsActive());
    // The sequence matters as well as the content: the look has to change before the purchase is
    // reported as ended.
    EXPECT_EQ(LogOf(buyer).codes, (std::vector<unsigned>{84, 85}));
    EXPECT_EQ(purchases, std::vector<int>{1});
}

// Types 5, 6 and 7 go with the old weapon and type 8 stays. The list 7, 7, 8, 7 has neighbours of
// the same type and one at the end, so a removal that skips an item after erasing one would leave
// a 7 behind. The second case shows that enchants go even when no old weapon was carried, and the
// third that an empty inventory is accepted.
TEST_F(GoodsCallbacksTest, AWeaponTakesTheOldWeaponAndEveryEnchantButTheStaticOnes) {
    auto& axe = Offer<CommodityWeapon>("axe", "axes/axe1");
    struct Case {
        bool armed;
        std::vector<int> enchants;
        std::vector<int> kept;
    };
    for (const Case& c : {Case{true, {7, 7, 8, 7}, {8}}, Case{false, {5, 6, 7, 8}, {8}}, Case{false, {}, {}}}) {
        // A new hero for each case starts with an empty inventory and log, so no case sees what an
        // earlier one bought.
        xEntity::eEntity* hero = Place("buyer", "red");
        if (c.armed) InventoryOf(hero).AddItem(Axe());
        for (int type : c.enchants) GiveEnchant(hero, type);
        BuyWeaponOrderCallback callback(hero);
        EXPECT_TRUE(callback.Process(&axe));
        std::vector<int> kept;
        // One weapon named axe1 at the end proves both halves of the exchange: axe2 was removed
        // and the new one was added once.
        int weapons = 0;
        for (int i = 0; i < InventoryOf(hero).Count(EQUIPMENT); ++i) {
            const InventoryItem* item = InventoryOf(hero).Item(EQUIPMENT, i);
            if (const auto* enchant = dynamic_cast<const Game::Enchant*>(item)) kept.push_back(enchant->GetType());
            if (const auto* weapon = dynamic_cast<const Game::Weapon*>(item)) {
                ++weapons;
                EXPECT_EQ(weapon->GetItemName(), "axe1");
                EXPECT_TRUE(weapon->IsActive());
            }
        }
        EXPECT_EQ(weapons, 1);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(LogOf(hero).codes, std::vector<unsigned>{85}) << "no look change for a weapon";
    }
}

// The callbacks are run directly, without an order, so no money moves; what is checked is that the
// commodity's price is written into the item. Potions and elixirs land among the consumables,
// artefacts and enchants among the equipment.
TEST_F(GoodsCallbacksTest, ItemsCarryThePriceAsTheirCost) {
    EXPECT_TRUE(BuyBottleOrderCallback(buyer).Process(&Offer<CommodityPotion>("mana", "mana_small", 33.0f)));
    EXPECT_TRUE(BuyArtefactOrderCallback(buyer).Process(&Offer<CommodityArtefact>("ring", "ring_of_haste", 80.0f)));
    EXPECT_TRUE(BuyElixirOrderCallback(buyer).Process(&Offer<CommodityElixir>("speed", "elixir_speed", 50.0f)));
    EXPECT_TRUE(BuyEnchantOrderCallback(buyer).Process(&Offer<CommodityEnchant>("stun", "stunning_blow", 40.0f)));
    ASSERT_EQ(Carried(buyer, CONSUMABLES), (std::vector<std::string>{"ManaPotion", "Elixir"}));
    ASSERT_EQ(Carried(buyer, EQUIPMENT), (std::vector<std::string>{"Artefact", "Enchant"}));
    // A cast to a reference throws when the item is of another class, so a wrong delivery fails
    // the test instead of reading through a null pointer.
    const auto& bottle = dynamic_cast<const Game::Bottle&>(*InventoryOf(buyer).Item(CONSUMABLES, 0));
    EXPECT_EQ(bottle.GetPrice().Get(TreasureKeeper::MONEY), 33.0f);
    EXPECT_FALSE(bottle.IsActive()) << "not drunk";
    const auto& elixir = dynamic_cast<const Game::Elixir&>(*InventoryOf(buyer).Item(CONSUMABLES, 1));
    EXPECT_EQ(elixir.GetPrice().Get(TreasureKeeper::MONEY), 50.0f);
    EXPECT_EQ(elixir.GetPerk(), eTag("haste"));
    EXPECT_EQ(elixir.GetType(), Game::Elixir::TypeFromName("speed"));
    const auto& ring = dynamic_cast<const Game::Artefact&>(*InventoryOf(buyer).Item(EQUIPMENT, 0));
    EXPECT_EQ(ring.GetPrice().Get(TreasureKeeper::MONEY), 80.0f) << "the price, not the gift's 10";
    EXPECT_EQ(ring.GetName(), eTag("ring_of_haste"));
    EXPECT_TRUE(Game::RPGModule::Find(buyer)->HasPerk(eTag("haste"))) << "in effect at once";
    const auto& stun = dynamic_cast<const Game::Enchant&>(*InventoryOf(buyer).Item(EQUIPMENT, 1));
    EXPECT_EQ(stun.GetPrice().Get(TreasureKeeper::MONEY), 40.0f);
    EXPECT_EQ(stun.GetName(), eTag("stunning_blow"));
    EXPECT_EQ(stun.GetPerk(), eTag("stun"));
    EXPECT_EQ(stun.GetType(), Game::Enchant::TYPE_ATTACK);
    // One entry per purchase, and 1 marks a purchase that handed something over; the refusals
    // below record 0.
    EXPECT_EQ(purchases, (std::vector<int>{1, 1, 1, 1}));
}

// Learning war_cry a second time adds no second entry, and the unknown action adds none at all.
// All three still return true, so an order for any of them counts as delivered and is not paid
// back.
TEST_F(GoodsCallbacksTest, AnActionIsLearnedOnceAndThePurchaseEndsEitherWay) {
    auto& cry = Offer<CommodityAction>("cry", "war_cry");
    auto& unknown = Offer<CommodityAction>("mystery", "no_such_action");
    // The casts to the base class give the list a single element type, which the loop needs to
    // deduce it.
    for (Commodity* commodity : {static_cast<Commodity*>(&cry), static_cast<Commodity*>(&cry), static_cast<Commodity*>(&unknown)})
        EXPECT_TRUE(BuyActionOrderCallback(buyer).Process(commodity));
    const auto& held = Game::UnitActions::ActionManager::FromEntity(buyer)->GetActions();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(purchases, (std::vector<int>{1, 1, 1}));
}

// The first two cases hand a callback a good of another kind, the third names a weapon the
// collection does not have, and the last three name items without a table entry. Whatever the
// reason, the buyer is told once that the purchase ended with nothing.
TEST_F(GoodsCallbacksTest, RefusalsHandNothingOverAndEndThePurchaseWithNothing) {
    auto& mana = Offer<CommodityPotion>("mana", "mana_small");
    auto& bad = Offer<CommodityWeapon>("bad", "axes/axe9");
    auto& noElixir = Offer<CommodityElixir>("no_elixir", "elixir_nothing");
    auto& noEnchant = Offer<CommodityEnchant>("no_enchant", "enchant_nothing");
    auto& noArtefact = Offer<CommodityArtefact>("no_artefact", "artefact_nothing");
    struct Case {
        std::unique_ptr<TradeOrderCallback> callback;
        Commodity* commodity;
        // Null means that the refusal must leave the console empty.
        const char* console;
    };
    // A plain array, because the callbacks are held by unique_ptr and a vector built from a braced
    // list would have to copy them.
    Case cases[] = {
        {std::make_unique<BuyElixirOrderCallback>(buyer), &mana,
         "Can't process purchase bottle trade order. Commodity elixir expected but potions found."},
        {std::make_unique<BuyArmourOrderCallback>(buyer), &bad,
         "Can't process purchase armour trade order. Commodity armour expected but weapon found."},
        {std::make_unique<BuyWeaponOrderCallback>(buyer), &bad, "Weapon commodity validation fail! Weapon axes/axe9 not found!"},
        {std::make_unique<BuyElixirOrderCallback>(buyer), &noElixir, nullptr},
        {std::make_unique<BuyEnchantOrderCallback>(buyer), &noEnchant, nullptr},
        {std::make_unique<BuyArtefactOrderCallback>(buyer), &noArtefact, nullptr},
    };
    for (Case& c : cases) {
        purchases.clear();
        xConsole::eCapture console;
        EXPECT_FALSE(c.callback->Process(c.commodity)) << c.callback->GetClassName();
        EXPECT_EQ(purchases, std::vector<int>{0});
        if (c.console) EXPECT_EQ(console.Lines(), std::vector<std::string>{c.console});
        else EXPECT_TRUE(console.Lines().empty());
    }
    // Checked once after all cases, so an item left behind by any of the refusals would show.
    EXPECT_EQ(InventoryOf(buyer).Count(EQUIPMENT), 0);
    EXPECT_EQ(InventoryOf(buyer).Count(CONSUMABLES), 0);
}

TEST_F(GoodsCallbacksTest, ABottleForAFullListIsDestroyedAndRefused) {
    auto& mana = Offer<CommodityPotion>("mana", "mana_small");
    // Fills the list to its limit of 80. The assertion stops the test if one of these purchases
    // fails, since the refusal below would then prove nothing.
    for (int i = 0; i < Game::ZQInventory::CAPACITY; ++i) ASSERT_TRUE(BuyBottleOrderCallback(buyer).Process(&mana));
    xDebug::eCapture reports;
    // Clears the successes of the filling loop, so that the single 0 belongs to the refused
    // bottle.
    purchases.clear();
    EXPECT_FALSE(BuyBottleOrderCallback(buyer).Process(&mana));
    EXPECT_EQ(InventoryOf(buyer).Count(CONSUMABLES), Game::ZQInventory::CAPACITY);
    EXPECT_EQ(purchases, std::vector<int>{0});
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_NE(reports.Texts()[0].find("Add item to inventory failed. Too much items (81) in inventory, max 80."), std::string::npos);
}

// The price of 30 moves at the moment of ordering, taking the purse from 200 to 170 and the
// account from 0 to 30. The delivery finds no such elixir, returns false, and the seller moves the
// 30 back.
TEST_F(GoodsCallbacksTest, AnOrderThatDeliversNothingPaysTheBuyerBack) {
    Offer<CommodityElixir>("no_elixir", "elixir_nothing", 30.0f);
    std::vector<int> orderEvents;
    KingdomsTest::EventRecorder recorder({EntitySeller::EV_ORDER_PLACED, EntitySeller::EV_ORDER_COMPLETED},
                                         [&](const eEvent& e) { orderEvents.push_back(e.Id()); });
    TavernAccount().Set(TreasureKeeper::MONEY, 0.0f);
    SellerOf(tavern).MakeTradeOrder(eTag("no_elixir"), CT_ELIXIR, Purse(), BuyElixirOrderCallback(buyer), buyer);
    EXPECT_EQ(Purse().Get(TreasureKeeper::MONEY), 170.0f);
    EXPECT_EQ(TavernAccount().Get(TreasureKeeper::MONEY), 30.0f);
    Tick(1, 100);
    EXPECT_EQ(purchases, std::vector<int>{0});
    EXPECT_EQ(Purse().Get(TreasureKeeper::MONEY), 200.0f) << "the payer has his money back";
    EXPECT_EQ(TavernAccount().Get(TreasureKeeper::MONEY), 0.0f);
    // The completed event is sent even though nothing was delivered, so a listener cannot take it
    // as proof that the buyer received the good.
    EXPECT_EQ(orderEvents, (std::vector<int>{EntitySeller::EV_ORDER_PLACED, EntitySeller::EV_ORDER_COMPLETED}));
}

// The order outlives its buyer. Its callback has to notice that the link to the entity is empty,
// and the order must still leave the queue instead of blocking those behind it.
TEST_F(GoodsCallbacksTest, ABuyerWhoIsGoneGetsNothingAndTheBuildingKeepsThePrice) {
    Offer<CommodityArmour>("mail", "hero_warrior/2");
    TavernAccount().Set(TreasureKeeper::MONEY, 0.0f);
    SellerOf(tavern).MakeTradeOrder(eTag("mail"), CT_ARMOUR, Purse(), BuyArmourOrderCallback(buyer), buyer);
    const BuyArmourOrderCallback* callback = static_cast<const BuyArmourOrderCallback*>(SellerOf(tavern).GetQueue(CT_ARMOUR).front()->GetCallback());
    // Deleted after paying and before the first quantum, so the delivery is certain to find the
    // buyer gone.
    xEntity::Delete(buyer);
    Tick(1, 100);
    EXPECT_TRUE(SellerOf(tavern).GetQueue(CT_ARMOUR).empty()) << "the order completes";
    (void)callback;
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(TavernAccount().Get(TreasureKeeper::MONEY), 90.0f) << "the purse went with the buyer: nothing to pay back";
    int armours = 0;
    // Looks through the inventories of all entities left in the scene, so an armour handed to
    // somebody else by mistake would be found too.
    for (const xEntity::eEntity* e : xScene::eScene::the->Entities())
        if (const auto* inventory = e ? Game::ZQInventory::FromEntity(e) : nullptr) armours += inventory->GetArmour() != nullptr;
    EXPECT_EQ(armours, 0);
}

// The buyer is saved as an entity id and looked up again on loading. Without a buyer no key is
// written, so a callback without an owner saves as empty text.
TEST_F(GoodsCallbacksTest, ACallbackSavesItsBuyerOnlyWhileLinked) {
    BuyBottleOrderCallback linked(buyer);
    BuyBottleOrderCallback loaded;
    std::string text;
    // Stores, loads and stores again; equal texts show that nothing is lost or added on the way.
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(linked, loaded, [](auto& c, xIo::xSdl::eWriter& w) { c.Save(w); },
                                               [](auto& c, xIo::xSdl::eReader& r) { c.Load(r); }, &text));
    EXPECT_EQ(loaded.GetOwner(), buyer);
    EXPECT_EQ(text.rfind("{owner 0x", 0), 0u) << text;
    EXPECT_EQ(StoreText([](xIo::xSdl::eWriter& w) { BuyRestOrderCallback().Save(w); }), "") << "no owner, no key";
    auto reader = xIo::xSdl::eReader::FromText("{owner 0x7ff0} {other 1}", "@/saves/x.sav");
    // The callback still links the buyer from the load above, so this also shows that an id
    // without an entity clears the old link, and that a further key in the text does not stop the
    // load.
    loaded.Load(reader);
    EXPECT_EQ(loaded.GetOwner(), nullptr) << "an id of no entity leaves the link empty";
    EXPECT_EQ(linked.GetPosition(), Vec3::ZERO);
    EXPECT_EQ(linked.GetDirection(), Vec3::ZERO);
    EXPECT_EQ(linked.Clone()->GetClassName(), std::string("BuyBottleOrderCallback"));
    // The clone lives to the end of this expression, which is long enough to read its owner.
    EXPECT_EQ(static_cast<BuyBottleOrderCallback&>(*linked.Clone()).GetOwner(), buyer) << "a copy links the same buyer";
    // These names are what a save stores for an order's callback. Each must create the class that
    // reports the same name, or a saved order would be refused on loading.
    for (const char* name : {"BuyActionOrderCallback", "BuyArmourOrderCallback", "BuyArtefactOrderCallback", "BuyBottleOrderCallback",
                             "BuyElixirOrderCallback", "BuyEnchantOrderCallback", "BuyRestOrderCallback", "BuyWeaponOrderCallback"}) {
        const std::unique_ptr<TradeOrderCallback> made = CreateOrderCallback(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->GetClassName(), std::string(name));
    }
}

}  // namespace
