// The seller on the sample tavern: order ids and queues, production over quanta, the stop at 0
// health, the events, cancelling and what it pays back, buildings that cannot take an order, the
// saved form with its callbacks, a saved order read before the world it sells in, and the
// shop-wide questions units and graves ask.
#include "Game/EntityTrading/EntitySeller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Game/Buildings/CashMachine.h"
#include "Game/Buildings/DoorPoint.h"
#include "Game/EntityTrading/CommodityPrice.h"
#include "Game/EntityTrading/Commodities/CommodityPotion.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/RecruitHeroOrderCallback.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/EntityTrading/UnitShopQueries.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Units/Unit.h"
#include "TradingFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/EntityEvents.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "support/LongName.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;
constexpr int SELLER_MONEY = TreasureKeeper::MONEY;

// A plain copy of an event's fields, so that a test can compare them after the send has returned.
struct OrderEvent {
    int id;
    xEntity::eEntity* seller;
    std::string tag;
    int kind;
};

// Each test starts with a tavern of the red kingdom, 1000 money in red's treasury, and a recorder
// that appends placed and completed orders to events in the order they are sent. The recorder does
// not filter by seller, so orders of a second shop would land in the same list.
class EntitySellerTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red", {32.0f, 16.0f, 0.0f});
        Red().SetTreasure(SELLER_MONEY, 1000.0f);
        recorder = std::make_unique<KingdomsTest::EventRecorder>(
            std::initializer_list<int>{EntitySeller::EV_ORDER_PLACED, EntitySeller::EV_ORDER_COMPLETED}, [this](const eEvent& e) {
                const auto* data = e.DataAs<TradeOrderEventData>();
                events.push_back({e.Id(), data->seller, data->tag, data->kind});
            });
    }
    void TearDown() override {
        // The recorder's handler writes into events through this. It is dropped before the base
        // class tears down, so that nothing sent during that teardown reaches the handler.
        recorder.reset();
        TradingFixture::TearDown();
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    EntitySeller& Seller() { return SellerOf(tavern); }
    // Pays from red's treasury, names no buyer entity and returns the order's id. The callback
    // passed here is a temporary, while the delivery happens many quanta later, so the order has
    // to work from a copy of its own.
    std::string RecruitHero() { return Seller().MakeTradeOrder(eTag("hero_warrior"), CT_UNIT, Red(), RecruitHeroOrderCallback(tavern), nullptr); }
    // A potion of that price in the tavern's shop, offered at once.
    void SellPotion(const char* name, float price) {
        // The good and its price are set in the shop first and the rebuild comes last, because the
        // seller's offer is derived from the shop's list and has to take in both.
        Commodity* potion = Seller().GetShop()->GetPriceList(CT_POTION)->Add(name);
        potion->CostParam().Set(TreasureKeeper::FromGold(price));
        Seller().RebuildPriceList(CT_POTION);
    }
    static int CountOf(const char* definition) {
        int count = 0;
        // Empty slots in the entity list are skipped, and the definition name must match exactly,
        // including its case.
        for (const xEntity::eEntity* e : xScene::eScene::the->Entities()) count += e && e->RawId().Text() == definition;
        return count;
    }
    // Returns the live account and not a copy, so tests can set the building's money directly and
    // see what an order adds or takes.
    TreasureKeeper& TavernAccount() { return *Game::Building::FromEntity(tavern)->CashMachine()->GetAccount(0); }

    xEntity::eEntity* tavern = nullptr;
    std::vector<OrderEvent> events;
    std::unique_ptr<KingdomsTest::EventRecorder> recorder;
};

// The numbers in the ids come from one counter for all kinds: the recruitment gets 0 and the
// invention 1. The hero costs 100 and the ale 50, which takes the treasury from 1000 to 850.
TEST_F(EntitySellerTest, OrdersTakeIdsPayAndShareTheGuildsQueue) {
    EXPECT_EQ(RecruitHero(), "tavern_tavern_0");
    EXPECT_EQ(Seller().MakeTradeOrder(eTag("strong_ale"), CT_INVENTION, Red(), nullptr, nullptr), "tavern_tavern_1");
    EXPECT_EQ(Seller().GetQueue(0).size(), 2u) << "an invention waits behind the recruitment";
    // An invention is not filed under its own kind here. Code that looks for a waiting one has to
    // search queue 0, where recruitments wait too.
    EXPECT_TRUE(Seller().GetQueue(CT_INVENTION).empty());
    EXPECT_EQ(Red().Get(SELLER_MONEY), 850.0f);
    EXPECT_EQ(TavernAccount().Get(SELLER_MONEY), 0.0f) << "the player's purchases pay no building";
    EXPECT_EQ(Seller().GetOrderedCount(eTag("hero_warrior")), 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, EntitySeller::EV_ORDER_PLACED);
    EXPECT_EQ(events[0].seller, tavern);
    EXPECT_EQ(events[0].tag, "hero_warrior");
    EXPECT_EQ(events[1].kind, CT_INVENTION);
    EXPECT_EQ(Seller().CountQueuedOrders(eTag("hero_warrior"), CT_UNIT), 1);
}

// Production runs in quanta of 100 ms, so ten seconds are 100 quanta. One quantum either way is
// allowed for the rounding of the summed progress.
TEST_F(EntitySellerTest, TenSecondsAtATenthOfASecondDeliverTheHeroAtTheDoor) {
    RecruitHero();
    Seller().MakeTradeOrder(eTag("strong_ale"), CT_INVENTION, Red(), nullptr, nullptr);
    int quanta = 0;
    // Two placed events are already recorded, so the third is the first completion. The limit of
    // 300 quanta turns an order that never finishes into a failed check instead of an endless
    // loop.
    while (events.size() < 3 && quanta < 300) {
        Tick(1, 100);
        ++quanta;
    }
    EXPECT_GE(quanta, 99);
    EXPECT_LE(quanta, 101);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].id, EntitySeller::EV_ORDER_COMPLETED);
    EXPECT_EQ(events[2].seller, tavern);
    EXPECT_EQ(events[2].tag, "hero_warrior");
    EXPECT_EQ(events[2].kind, CT_UNIT);
    // With exactly one hero asserted here, the search below can keep the last match without the
    // risk of picking a wrong one.
    ASSERT_EQ(CountOf("hero_warrior"), 1);
    xEntity::eEntity* hero = nullptr;
    for (xEntity::eEntity* e : xScene::eScene::the->Entities())
        if (e && e->RawId().Text() == "hero_warrior") hero = e;
    // The expected place is read from the building's door bone and not written as numbers, so the
    // check holds when the tavern is moved or its model changes.
    const Vec3 door = Game::GetDoorPointBone(tavern)->WorldPosition();
    EXPECT_NEAR(hero->Position().x, door.x, 0.01f);
    EXPECT_NEAR(hero->Position().y, door.y, 0.01f);
    EXPECT_EQ(Game::EntityNationality::Find(hero)->GetFatherland().GetName(), eTag("red"));
    EXPECT_EQ(Game::Unit::GetOwnerBuilding(hero), tavern);
    // The invention started after the hero; it completes without a callback.
    Tick(101, 100);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].tag, "strong_ale");
    EXPECT_EQ(CountOf("hero_warrior"), 1);
}

// What watches entities arrive (the units observer files a hero under its kingdom) must find the
// recruit's kingdom already set: a hero without one is reported and filed nowhere.
TEST_F(EntitySellerTest, ARecruitEntersTheSceneWithTheGuildsKingdom) {
    // Filled while the hero is entering the scene, not afterwards. A kingdom assigned just after
    // the spawn would look right at the end of the test but would be recorded here as "none".
    std::vector<std::string> arrivals;
    KingdomsTest::EventRecorder entered({xEntity::EVENT_ENTITY_ENTERED}, [&](const eEvent& e) {
        const auto* data = e.DataAs<xEntity::eEntityEventData>();
        const xEntity::eEntity* hero = data ? data->Entity() : nullptr;
        // Other entities may arrive during these quanta, and the event may carry no entity; both
        // are left out so that the list holds heroes alone.
        if (!hero || hero->RawId().Text() != "hero_warrior") return;
        const Game::EntityNationality* nationality = Game::EntityNationality::Find(hero);
        arrivals.push_back(nationality && nationality->HasFatherland() ? nationality->GetFatherland().GetName().str() : "none");
    });
    RecruitHero();
    Tick(101, 100);
    // Comparing the whole list also proves that the hero arrived once.
    EXPECT_EQ(arrivals, std::vector<std::string>{"red"});
}

// The 150 quanta at 0 health are more than the 100 a recruitment needs, yet progress stays at 0
// and the order stays in the queue. When health returns, a single quantum moves it on, so no new
// order or restart is needed.
TEST_F(EntitySellerTest, ADestroyedBuildingKeepsItsOrdersStill) {
    RecruitHero();
    HealthOf(tavern).SetValue(0.0f);
    Tick(150, 100);
    EXPECT_EQ(Seller().GetQueue(0).front()->GetProgress(), 0.0f);
    HealthOf(tavern).SetValue(100.0f);
    Tick(1, 100);
    EXPECT_GT(Seller().GetQueue(0).front()->GetProgress(), 0.0f);
}

// The hero's purse of 50 pays 5 and the building's 7 become 12. A plain cancel reverses both, to
// 50 and 7. In the second case the building has spent 10 of its 12, so the remaining 2 cannot
// cover the share of 5: the account stops at 0 instead of going negative, the payer still gets the
// full 5 back, and the console reports it.
TEST_F(EntitySellerTest, ACancelPaysBackWhatWasPaidAndTakesTheBuildingsShare) {
    SellPotion("ale_mug", 5.0f);
    xEntity::eEntity* hero = Place("walker");
    TavernAccount().Set(SELLER_MONEY, 7.0f);
    struct Case {
        // The first number is taken out of the building's account between order and cancel; the
        // other two are the balances expected after the cancel.
        float spentByBuilding, payerAfter, accountAfter;
        bool reported;
    };
    for (const Case c : {Case{0.0f, 50.0f, 7.0f, false}, Case{10.0f, 50.0f, 0.0f, true}}) {
        TreasureKeeper purse = Purse(50.0f);
        const std::string id = Seller().MakeTradeOrder(eTag("ale_mug"), CT_POTION, purse, nullptr, hero);
        EXPECT_EQ(purse.Get(SELLER_MONEY), 45.0f);
        EXPECT_EQ(TavernAccount().Get(SELLER_MONEY), 12.0f) << "the building receives the base price";
        EXPECT_EQ(Seller().GetOrderedCount(eTag("ale_mug")), 1);
        TavernAccount().Set(SELLER_MONEY, 12.0f - c.spentByBuilding);
        // Capturing starts after the order is made, so the lines counted below come from the
        // cancel.
        xConsole::eCapture console;
        Seller().CancelTradeOrder(id, CT_POTION);
        EXPECT_EQ(purse.Get(SELLER_MONEY), c.payerAfter);
        EXPECT_EQ(TavernAccount().Get(SELLER_MONEY), c.accountAfter);
        EXPECT_EQ(!console.Lines().empty(), c.reported);
        EXPECT_EQ(Seller().GetOrderedCount(eTag("ale_mug")), 0);
        EXPECT_EQ(Seller().FindTradeOrder(id, CT_POTION), nullptr);
        // Puts back the 7 that the next round's 7 + 5 = 12 is built on, since a case may end with
        // another balance.
        TavernAccount().Set(SELLER_MONEY, 7.0f);
    }
    // Cancelling an unknown id must simply return; an exception here would fail the test.
    Seller().CancelTradeOrder("no_such_order", CT_POTION);
}

// A delivery that finds nothing to hand over: the order pays back as a cancel does.
class NothingDeliveredCallback : public TradeOrderCallback {
public:
    const char* GetClassName() const override { return "NothingDeliveredCallback"; }
    // Returning false tells the seller that nothing was handed over. The order still leaves the
    // queue, but its price is paid back.
    bool Process(Commodity*) override { return false; }
    Vec3 GetPosition() const override { return {}; }
    Vec3 GetDirection() const override { return {}; }
    // The class has no state, so a new object is a complete copy, and Load and Save have nothing
    // to do.
    std::unique_ptr<TradeOrderCallback> Clone() const override { return std::make_unique<NothingDeliveredCallback>(); }
    void Load(xIo::xSdl::eReader&) override {}
    void Save(xIo::xSdl::eWriter&) const override {}
};

// Both ways to a payback, the cancel and the failed delivery, run with the payer present and with
// the payer destroyed. With the payer present, 5 goes from the building (12 to 7) to the purse (45
// to 50). With the payer gone nothing is moved, because taking the 5 from the building without a
// receiver would destroy it.
TEST_F(EntitySellerTest, APaybackWithThePayerGoneMovesNoMoneyAndSaysSo) {
    SellPotion("ale_mug", 5.0f);
    xEntity::eEntity* hero = Place("walker");
    struct Case {
        const char* name;
        bool cancel;  // else the delivery fails
        bool payerGone;
    };
    for (const Case c : {Case{"cancel", true, false}, Case{"cancel, payer gone", true, true},
                         Case{"failed delivery", false, false}, Case{"failed delivery, payer gone", false, true}}) {
        SCOPED_TRACE(c.name);
        TavernAccount().Set(SELLER_MONEY, 7.0f);
        // Held by pointer so that a case can destroy the payer while the order is still waiting.
        auto purse = std::make_unique<TreasureKeeper>(Purse(50.0f));
        const NothingDeliveredCallback nothing;
        const std::string id = Seller().MakeTradeOrder(eTag("ale_mug"), CT_POTION, *purse, &nothing, hero);
        ASSERT_EQ(TavernAccount().Get(SELLER_MONEY), 12.0f);
        if (c.payerGone) purse.reset();
        // All the money of the scene: the kingdom's, the building's and the payer's while it exists.
        auto total = [&] { return Red().Get(SELLER_MONEY) + TavernAccount().Get(SELLER_MONEY) + (purse ? purse->Get(SELLER_MONEY) : 0.0f); };
        // Measured after the payer may have been destroyed. Its 45 are then missing from both
        // sums, and the comparison shows just what the payback does: 1000 + 12 without the purse,
        // 1000 + 12 + 45 with it.
        const float before = total();
        xConsole::eCapture console;
        if (c.cancel) {
            Seller().CancelTradeOrder(id, CT_POTION);
        } else {
            // The failed delivery is reached by ordinary production. Ten quanta are the limit, and
            // the assertion after the loop tells a slow order from a finished one.
            for (int i = 0; i < 10 && !Seller().GetQueue(CT_POTION).empty(); ++i) Tick(1, 100);
            ASSERT_TRUE(Seller().GetQueue(CT_POTION).empty()) << "the order completed";
        }
        EXPECT_EQ(total(), before) << "no money vanishes or appears";
        EXPECT_EQ(Seller().FindTradeOrder(id, CT_POTION), nullptr);
        if (c.payerGone) {
            EXPECT_EQ(TavernAccount().Get(SELLER_MONEY), 12.0f) << "the building keeps the share nobody could receive";
            // Exactly one line is expected, and it has to name the order, since the id is what
            // connects the report to the purchase.
            ASSERT_EQ(console.Lines().size(), 1u) << console.Text();
            EXPECT_NE(console.Lines()[0].find(id), std::string::npos) << console.Lines()[0];
        } else {
            EXPECT_EQ(purse->Get(SELLER_MONEY), 50.0f) << "paid back in full";
            EXPECT_EQ(TavernAccount().Get(SELLER_MONEY), 7.0f);
            EXPECT_TRUE(console.Lines().empty()) << console.Text();
        }
    }
}

// An order finds its payer again by the keeper's registered id. If a second keeper could take over
// that id while loading, the refund of 5 would go to the wrong purse, so the load has to fail and
// the lookup must still lead to the first holder.
TEST_F(EntitySellerTest, AKeeperLoadedWithAPayersIdIsRefusedAndTheRefundReachesThePayer) {
    SellPotion("ale_mug", 5.0f);
    xEntity::eEntity* hero = Place("walker");
    TreasureKeeper purse = Purse(50.0f);
    const std::string id = Seller().MakeTradeOrder(eTag("ale_mug"), CT_POTION, purse, nullptr, hero);
    const uint32_t payerId = purse.RegisteredId();
    ASSERT_NE(payerId, TreasureKeeper::NO_ID);
    // A second keeper of the same save block carrying the payer's id.
    TreasureKeeper impostor;
    // Money has to be enabled on the keeper for the amount of 3.0 in the block to show up in the
    // check at the end.
    impostor.SetEnabled(SELLER_MONEY, true);
    auto reader = xIo::xSdl::eReader::FromText("{treasurekeeper \"money\" 3.0 \"id\" " + std::to_string(payerId) + "}", "two.sav");
    // Written as try and catch instead of EXPECT_THROW because the error's content matters too: it
    // must name the file and the block that was refused.
    try {
        reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
            if (it.Named()) impostor.Load(reader);
        });
        ADD_FAILURE() << "a second holder of one id was accepted";
    } catch (const xIo::xSdl::EFormat& error) {
        EXPECT_EQ(error.Resource(), "two.sav");
        EXPECT_NE(error.Message().find("block \"treasurekeeper\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(TreasureKeeper::FindById(payerId), &purse);
    Seller().CancelTradeOrder(id, CT_POTION);
    EXPECT_EQ(purse.Get(SELLER_MONEY), 50.0f);
    // A misdirected refund would show here as 3 + 5 = 8.
    EXPECT_EQ(impostor.Get(SELLER_MONEY), 3.0f) << "the refused keeper received nothing";
}

// The stall has no cash machine and the booth has no building extender. Both are found out while
// the order is being made, and the purse still holding 50 proves that these checks run before the
// price of 5 is taken.
TEST_F(EntitySellerTest, AnIncompleteBuildingRefusesTheOrderBeforeAnythingIsPaid) {
    Define("booth", R"({extenders {"entity_seller"} {"entitynationality"}})");
    struct Case {
        const char* definition;
        bool withBuyer;
        // The message is compared as a whole, down to the trailing blank, so the seller's text and
        // this literal have to be changed together.
        const char* error;
    };
    xEntity::eEntity* hero = Place("walker");
    for (const Case c : {Case{"stall", true, "Can't find cahs machine while making trade order "},
                         Case{"booth", false, "Can't find building extender while making trade order "}}) {
        xEntity::eEntity* seller = Place(c.definition, "red");
        Shop* shop = SellerOf(seller).GetShop();
        ASSERT_NE(shop, nullptr) << "the seller made its shop when it spawned";
        shop->GetPriceList(CT_POTION)->Add("apple")->CostParam().Set(TreasureKeeper::FromGold(5.0f));
        SellerOf(seller).RebuildPriceList(CT_POTION);
        TreasureKeeper purse = Purse(50.0f);
        try {
            // A buyer is passed for the stall and none for the booth, so the refusals are checked
            // for both kinds of call.
            SellerOf(seller).MakeTradeOrder(eTag("apple"), CT_POTION, purse, nullptr, c.withBuyer ? hero : nullptr);
            ADD_FAILURE() << c.definition;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        EXPECT_EQ(purse.Get(SELLER_MONEY), 50.0f) << c.definition;
        EXPECT_TRUE(SellerOf(seller).GetQueue(CT_POTION).empty());
    }
    // A purse of 1 cannot pay the hero's 100. CanSell answers the question without an exception,
    // while MakeTradeOrder throws, so callers can ask first. A good that is not offered raises a
    // different type than one that is too dear.
    TreasureKeeper poor = Purse(1.0f);
    EXPECT_FALSE(Seller().CanSell(eTag("hero_warrior"), CT_UNIT, poor));
    EXPECT_THROW(Seller().MakeTradeOrder(eTag("hero_warrior"), CT_UNIT, poor, nullptr, nullptr), EntitySeller::ECanNotBuy);
    EXPECT_THROW(Seller().MakeTradeOrder(eTag("healing_potion"), CT_POTION, Red(), nullptr, nullptr), EntitySeller::ECommodityNotFound)
        << "a disabled good is not offered";
}

// After 50 of 100 quanta the hero's order is saved at 0.5, with the callback's class name, from
// which the load recreates it; an order without a callback is written with the name NULL. The
// saved order index of 2 is the next free number, so a reloaded seller continues counting where
// the saved one stopped.
TEST_F(EntitySellerTest, AnOrderSavedMidProductionReloadsItsCallbackAndCompletes) {
    RecruitHero();
    Seller().MakeTradeOrder(eTag("strong_ale"), CT_INVENTION, Red(), nullptr, nullptr);
    Tick(50, 100);
    std::string text;
    EXPECT_TRUE(RoundTrip(Seller(), PrototypeOf<EntitySeller>("tavern"), &text));
    EXPECT_NE(text.find("\"RecruitHeroOrderCallback\""), std::string::npos) << text;
    EXPECT_NE(text.find("{\"callback name\" \"NULL\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("{orderindex 2}"), std::string::npos);

    // Another tavern takes the saved orders over; the first one's go.
    xEntity::eEntity* second = Place("tavern", "red", {48.0f, 48.0f, 0.0f});
    // The first tavern's own orders would deliver a second hero and blur the count, so they are
    // cancelled before the copies start to run. The text was taken earlier and is not affected.
    Seller().CancelTradeOrder("tavern_tavern_0", CT_UNIT);
    Seller().CancelTradeOrder("tavern_tavern_1", CT_INVENTION);
    LoadInto(SellerOf(second), text);
    ASSERT_EQ(SellerOf(second).GetQueue(0).size(), 2u);
    EXPECT_NEAR(SellerOf(second).GetQueue(0).front()->GetProgress(), 0.5f, 0.01f);
    EXPECT_EQ(SellerOf(second).GetOrderCounter(), 2);
    // The remaining half needs about 50 quanta; the two extra absorb rounding and are far from
    // enough to finish the invention behind it.
    Tick(52, 100);
    ASSERT_EQ(CountOf("hero_warrior"), 1);
    for (xEntity::eEntity* e : xScene::eScene::the->Entities()) {
        if (e && e->RawId().Text() == "hero_warrior") {
            // The callback stores the building it delivers for. The recruit therefore appears at
            // the first tavern, placed at y 16, although the order was produced by the second one
            // at y 48.
            EXPECT_NEAR(e->Position().y, Game::GetDoorPointBone(tavern)->WorldPosition().y, 0.01f) << "at the guild's door";
        }
    }
    // The invention now gets the queue to itself and needs its full 100 quanta.
    Tick(101, 100);
    EXPECT_TRUE(SellerOf(second).GetQueue(0).empty()) << "the order without callback completed";
    EXPECT_EQ(CountOf("hero_warrior"), 1);
}

// Each saved order is judged separately. The unknown callback class and the unknown kind "sweets"
// drop their own orders with a console message, and the third order still loads, so one bad entry
// does not cost the player the rest of the queue.
TEST_F(EntitySellerTest, ASavedOrderOfAnUnknownCallbackOrKindIsRefusedAlone) {
    xConsole::eCapture console;
    LoadInto(Seller(), R"({orderindex 3}
        {tradeorder "hero_warrior" "units" 0xffff {"callback dda serializing" {"callback name" "Bogus"}} {progress 0.5}}
        {tradeorder "hero_warrior" "sweets" 0xffff {progress 0.5}}
        {tradeorder "strong_ale" "inventions" 0xffff {"callback dda serializing" {"callback name" "NULL"}} {progress 0.25}}
        {productedcommodities "strong_ale" 1} {shopid "elsewhere"} {allowedcommodity {a 1}})");
    ASSERT_EQ(Seller().GetQueue(0).size(), 1u);
    EXPECT_EQ(Seller().GetQueue(0).front()->GetCommodityTag(), eTag("strong_ale"));
    EXPECT_EQ(Seller().GetOrderedCount(eTag("strong_ale")), 1);
    const std::string all = console.Text();
    EXPECT_NE(all.find("Class Bogus not found"), std::string::npos) << all;
    EXPECT_NE(all.find("sweets"), std::string::npos) << all;
    // An older order (no recorded payment) pays back the base price.
    const float before = Red().Get(SELLER_MONEY);
    // The loaded order names no payer, so red is entered by hand to give the payback a receiver.
    // No paid amount was saved either, and the ale's base price of 50 is used instead.
    Seller().GetQueue(0).front()->SetPayerId(static_cast<int>(Red().GetId()));
    Seller().CancelTradeOrder("", CT_INVENTION);
    EXPECT_EQ(Red().Get(SELLER_MONEY), before + 50.0f);

    // Names of megabytes are quoted as the reader quotes what it refuses: one short line.
    xConsole::eCapture refusal;
    const std::string name = TestSupport::LongName();
    LoadInto(Seller(), "{tradeorder \"" + name + "\" \"" + name + "\" 0xffff {progress 0.5}}");
    const std::string quoted = TestSupport::QuotedLongName();
    // The message uses the name twice, first as the commodity without quotes and then as the kind
    // with them. That is why substr cuts the first and last character from one of the two.
    EXPECT_NE(refusal.Text().find("Trade order of commodity " + quoted.substr(1, quoted.size() - 2) +
                                  " refused: no commodity kind " + quoted),
              std::string::npos)
        << refusal.Text().substr(0, 1024);
    // The limit covers the whole console output, so repeating the raw name anywhere in it would
    // fail.
    EXPECT_LT(refusal.Text().size(), 1024u);
}

TEST_F(EntitySellerTest, ASavedOrderReadBeforeItsKingdomsInventionsFindsItsGoodAndGoesOnAtOnce) {
    // A save's entities come before the scene's inventions: no kingdom has its list of inventions
    // yet, so what the tavern offers cannot be asked.
    eEvent(Game::Kingdoms::EV_KINGDOM_REMOVED, new Game::KingdomEventData(Red().GetDescriptor())).Send();
    // Starts after the kingdom was removed, so reports caused by the removal itself are not
    // counted against the load.
    xDebug::eCapture reports;
    LoadInto(Seller(), R"({orderindex 1}
        {tradeorder "strong_ale" "inventions" 0xffff {"callback dda serializing" {"callback name" "NULL"}} {progress 0.25}})");
    // The text streamed after the check is evaluated only when the check fails, so front() is
    // never called on an empty list.
    EXPECT_TRUE(reports.Texts().empty()) << reports.Texts().front();
    ASSERT_EQ(Seller().GetQueue(0).size(), 1u);
    const TradeOrder& order = *Seller().GetQueue(0).front();
    // The good is looked up in the shop's own list, which exists without the kingdom's inventions.
    // Asking the seller's offer at this point would find nothing and lose the order.
    EXPECT_EQ(order.GetCommodity(), Seller().GetShop()->FindCommodity(CT_INVENTION, eTag("strong_ale")));
    ASSERT_NE(order.GetCommodity(), nullptr);
    Tick(1, 100);
    // A single quantum has to move the order past its saved 0.25; waiting for the offer to be
    // rebuilt first would lose production time with every load.
    EXPECT_GT(order.GetProgress(), 0.25f) << "produced in the first quant, as in the game that was saved";
}

// The first function lists what the shop holds, which includes the disabled healing_potion, while
// the two others list what the seller offers and leave it out.
TEST_F(EntitySellerTest, TheEditorListsTheShopsGoodsAndWhatIsOffered) {
    xConsole::eCapture console;
    ASSERT_TRUE(xDda::CallFunction(Seller(), "Enum commodities", {}));
    const auto lines = console.Lines();
    EXPECT_EQ(lines.front(), "++++++++++++++++++++++++Goods for tavern ++++++++++++++++++++++++++++++");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Id: healing_potion. Description: null commodity description"), lines.end());
    // Searching from position 0 for a match at 0 is a test for the prefix, so this counts the
    // group headings and not the goods under them.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Commodity group ", 0) == 0; }), 15);
    console.Clear();
    ASSERT_TRUE(xDda::CallFunction(Seller(), "Enum allowed commodities", {xDda::eValue::Of(CommodityTypePack(CT_INVENTION))}));
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Commodity allowed : strong_ale"});
    console.Clear();
    ASSERT_TRUE(xDda::CallFunction(Seller(), "Enum all allowed commodities", {}));
    // The whole list is compared, so the order of the goods counts as well as their names.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Commodity allowed : hero_warrior", "Commodity allowed : hero_paladin",
                                                         "Commodity allowed : warrior_to_paladin", "Commodity allowed : strong_ale",
                                                         "Commodity allowed : mana_potion", "Commodity allowed : axe1",
                                                         "Commodity allowed : night_stay", "Commodity allowed : lesson",
                                                         "Commodity allowed : war_cry", "Commodity allowed : elixir_speed",
                                                         "Commodity allowed : ring_of_haste", "Commodity allowed : stunning_blow",
                                                         "Commodity allowed : stone_ward"}))
        << "the disabled potion is not offered";
}

// Two questions are kept apart: whether the shop's list contains a unit type, and whether the
// seller offers it now. Both answer false instead of failing when the building does not carry the
// type, and the offer question also accepts a null building.
TEST_F(EntitySellerTest, ShopWideQuestionsAskTheSellers) {
    EXPECT_TRUE(IsUnitTypeOffered(tavern, "hero_warrior"));
    // The differently written name shows that the type is matched without regard to case.
    EXPECT_TRUE(IsUnitTypeInShop(tavern, "Hero_Warrior"));
    EXPECT_FALSE(IsUnitTypeOffered(tavern, "hero_mage"));
    xEntity::eEntity* stall = Place("stall", "red");
    EXPECT_FALSE(IsUnitTypeInShop(stall, "hero_warrior"));
    EXPECT_FALSE(IsUnitTypeOffered(nullptr, "hero_warrior"));
    // The shop lists the type but the seller offers it no more.
    Seller().GetShop()->FindCommodity(CT_UNIT, eTag("hero_warrior"))->SetEnabled(false);
    // The disabled flag sits on the shop's good, and the rebuild carries it over into the seller's
    // offer.
    Seller().RebuildPriceList(CT_UNIT);
    EXPECT_FALSE(IsUnitTypeOffered(tavern, "hero_warrior"));
    EXPECT_TRUE(IsUnitTypeInShop(tavern, "hero_warrior"));

    TreasureKeeper price;
    GetCommodityPrice(price, "hero_warrior", Game::KingdomDescriptor(eTag("red")));
    EXPECT_EQ(price.Get(SELLER_MONEY), 100.0f);
    // The same keeper is reused on purpose. It still holds the 100 of the hero, so the 0 below
    // proves that an unknown tag resets the price instead of leaving the previous one in place.
    GetCommodityPrice(price, "nobody", Game::KingdomDescriptor(eTag("red")));
    EXPECT_TRUE(price.IsEnabled(SELLER_MONEY) && price.IsEnabled(TreasureKeeper::WOOD));
    EXPECT_EQ(price.Get(SELLER_MONEY), 0.0f);
}

// A hero hunts only what the fog leaves open to its kingdom, and a recruited hero is wherever its
// hunt takes it: every hero the sample's shops recruit carries its own fog visor.
TEST_F(EntitySellerTest, EveryHeroTheSampleRecruitsCarriesItsOwnFogVisor) {
    int heroes = 0;
    // Goes through all shops and not just the tavern, so a new recruitable hero is covered without
    // changing the test. A shop without a list of units is passed over.
    for (int shop = 0; shop < TheShops().Count(); ++shop) {
        const PriceListBase* units = TheShops().Item(shop)->GetPriceList(CT_UNIT);
        for (int i = 0; units && i < units->Count(); ++i) {
            const CommodityUnit* unit = CommodityUnit::Cast(units->At(i));
            if (!unit) continue;
            const xEntity::eEntity* definition = unit->GetEntityType().Entity();
            ASSERT_NE(definition, nullptr) << unit->GetEntityType().Text();
            EXPECT_NE(definition->Extenders().Find("fogvisor"), nullptr) << unit->GetEntityType().Text();
            ++heroes;
        }
    }
    // The loops would pass without checking anything if no hero were found; this lower bound rules
    // that out.
    EXPECT_GE(heroes, 5) << "the tavern's, the guilds' and the temple's heroes";
}

// Three candidates stand in the scene: the stall has the right kingdom but does not sell the type,
// the blue tavern sells it for another kingdom, and only red's tavern fits on both counts.
TEST_F(EntitySellerTest, AUnitFindsTheGuildThatSellsItsType) {
    Place("stall", "red");
    xEntity::eEntity* blueTavern = Place("tavern", "blue", {48.0f, 48.0f, 0.0f});
    // Spawned directly and not recruited, so no delivery has given the hero an owner building and
    // the search has to find it.
    xEntity::eEntity* hero = xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).World(&xScene::eScene::the->World()).Entity();
    ASSERT_NE(hero, nullptr);
    // Must come before the search, which uses the hero's kingdom to choose between the two
    // taverns.
    Game::EntityNationality::Find(hero)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
    ASSERT_TRUE(Game::Unit::FromEntity(hero)->FindOwnerBuilding());
    EXPECT_EQ(Game::Unit::GetOwnerBuilding(hero), tavern) << "the guild of his kingdom that offers his type";
    EXPECT_NE(Game::Unit::GetOwnerBuilding(hero), blueTavern);
}

}  // namespace
