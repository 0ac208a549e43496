// A stay to rest: how long it lasts by what the buyer answers, the even healing over the healing
// time, the buyer who answers neither, the saved form with its refused times, and the purchase
// of a stay (BuyRest) by a hero's health and purse, end to end through the sample tavern.
#include "Game/EntityTrading/Commodities/CommodityRest.h"

#include <gtest/gtest.h>

#include "Game/Buildings/CashMachine.h"
#include "Game/EntityTrading/BuyRest.h"
#include "Game/EntityTrading/Commodities/CommodityExperience.h"
#include "Game/EntityTrading/TradeEventData.h"
#include "Game/Kingdoms/CashCard.h"
#include "Game/Units/Unit.h"
#include "GoodsFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Path.h"
#include "engine/io/Sdl/Format.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// The tests follow a stay from the buyer's answers to the end of the order. The answerRest hook
// fills in the query sent when an order starts, and the two answers kept on the commodity decide
// how long the stay lasts. BuyRest looks at the hero's health and personal purse, chooses a stay
// from the seller's list and queues an order, which Tick then carries through healing and resting
// until purchases records it. The commodity belongs to the shop and not to the order, so what one
// buyer answered can be read from it afterwards.
class RestCommodityTest : public TradingTest::GoodsFixture {
protected:
    static CommodityRest& NightStay() { return *CommodityRest::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_REST, eTag("night_stay"))); }
    // A rest commodity of the tavern at that price, after those already there.
    CommodityRest& AddRest(const char* id, float price, float healing = 10.0f, float resting = 10.0f) {
        // The new stay goes to the end of the list. The order matters to the tests, since BuyRest
        // takes the first one that can be paid.
        auto* rest = CommodityRest::Cast(SellerOf(tavern).GetShop()->GetPriceList(CT_REST)->Add(id));
        rest->CostParam().Set(TreasureKeeper::FromGold(price));
        rest->HealingTimeParam().Set(healing);
        rest->RestingTimeParam().Set(resting);
        // Rebuilt after cost and times are set, so that the seller offers the stay with its final
        // values.
        SellerOf(tavern).RebuildPriceList(CT_REST);
        return *rest;
    }
    Game::Health& Health() { return *Game::FindExtender<Game::Health>(buyer); }
    TreasureKeeper& Purse() { return Game::Unit::GetPersonalCashCard(buyer)->Keeper(); }
    TreasureKeeper& TavernAccount() { return *Game::Building::FromEntity(tavern)->CashMachine()->GetAccount(0); }
};

TEST_F(RestCommodityTest, TheStayLastsByWhatTheBuyerAnswers) {
    struct Case {
        float healing, resting;
        bool heal, rest;
        float time;
    };
    // With both answers yes the longer time counts: 20 and 30 give 30, 40 and 30 give 40. With one
    // yes its own time counts, even when it is the shorter: healing alone gives 20. With neither,
    // 20 and 30 still give 30, and a report is made.
    for (const Case c : {Case{20, 30, true, true, 30}, Case{30, 30, true, true, 30}, Case{40, 30, true, true, 40},
                         Case{20, 30, true, false, 20}, Case{20, 30, false, true, 30}, Case{20, 30, false, false, 30}}) {
        CommodityRest rest;
        rest.HealingTimeParam().Set(c.healing);
        rest.RestingTimeParam().Set(c.resting);
        // The hook refers to this round's case, so it must not be called once the round is over;
        // it is emptied after the loop for that reason.
        answerRest = [&](RestQueryNotify& query) {
            query.heal = c.heal;
            query.rest = c.rest;
        };
        // A new capture for each case, so that a report of one can't be counted for the next.
        xDebug::eCapture reports;
        rest.OnOrderStarted(buyer, tavern);
        EXPECT_EQ(rest.IsHealing(), c.heal);
        EXPECT_EQ(rest.IsResting(), c.rest);
        EXPECT_EQ(rest.GetProductionTime(), c.time) << c.healing << " " << c.resting << " " << c.heal << c.rest;
        if (!c.heal && !c.rest) {
            ASSERT_EQ(reports.Texts().size(), 1u);
            EXPECT_EQ(reports.Texts()[0], "Incorrect init <CommodityRest>.\n");
        } else {
            EXPECT_TRUE(reports.Texts().empty());
        }
    }
    // No task answers: both stay yes; no buyer: nothing is asked.
    answerRest = nullptr;
    CommodityRest rest;
    rest.OnOrderStarted(buyer, tavern);
    EXPECT_TRUE(rest.IsHealing() && rest.IsResting());
    // The same commodity is used again without a buyer, and the answers it holds must come through
    // unchanged.
    rest.OnOrderStarted(nullptr, tavern);
    EXPECT_TRUE(rest.IsHealing() && rest.IsResting());
}

TEST_F(RestCommodityTest, AHeroBelowNinetyFivePerCentBuysTheFirstStayHisPurseHolds) {
    // 300 is more than the 200 in the hero's purse, so this stay is on offer but out of reach.
    AddRest("suite", 300.0f);
    struct Case {
        float health;
        bool buys;
    };
    // The two refused cases come first, so the single order in the queue below must be the one of
    // 94.9. The limit itself, 95, is already healthy enough.
    for (const Case c : {Case{95.0f, false}, Case{100.0f, false}, Case{94.9f, true}}) {
        Health().SetValue(c.health);
        EXPECT_EQ(BuyRest(buyer, tavern), c.buys) << c.health;
    }
    // The queue is held by reference and read again after the second purchase, whose order is then
    // at its back.
    const auto& queue = SellerOf(tavern).GetQueue(CT_REST);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front()->GetCommodityTag(), eTag("night_stay")) << "the suite costs more than the purse holds";
    EXPECT_EQ(queue.front()->GetBuyer(), buyer);
    // 200 less the 15 of the night stay, taken when the order is placed.
    EXPECT_EQ(Purse().Get(TreasureKeeper::MONEY), 185.0f);
    // The sample's stay first in its list; a cheaper stay behind an unaffordable one is found.
    Purse().Set(TreasureKeeper::MONEY, 10.0f);
    AddRest("bench", 5.0f);
    // With 10 in the purse the search passes over 15 and 300 and takes the 5 at the end of the
    // list. The order already waiting does not stop a second one.
    EXPECT_TRUE(BuyRest(buyer, tavern));
    EXPECT_EQ(queue.back()->GetCommodityTag(), eTag("bench"));
    Purse().Set(TreasureKeeper::MONEY, 1.0f);
    xConsole::eCapture console;
    EXPECT_FALSE(BuyRest(buyer, tavern)) << "nothing affordable";
    // Having too little money is an ordinary outcome and stays silent, unlike a building without a
    // seller.
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(RestCommodityTest, AStayOfTwentyAndThirtySecondsHealsEvenlyForTwentyThenEnds) {
    std::vector<std::pair<int, std::string>> events;
    // Event and commodity are kept as pairs in the order they come, so the comparison at the end
    // also proves that placing came before completing and that neither was sent twice.
    KingdomsTest::EventRecorder recorder({EntitySeller::EV_ORDER_PLACED, EntitySeller::EV_ORDER_COMPLETED}, [&](const eEvent& e) {
        events.emplace_back(e.Id(), e.DataAs<TradeOrderEventData>()->tag);
    });
    TavernAccount().Set(TreasureKeeper::MONEY, 0.0f);
    Health().SetValue(10.0f);
    ASSERT_TRUE(BuyRest(buyer, tavern));
    EXPECT_EQ(TavernAccount().Get(TreasureKeeper::MONEY), 15.0f) << "the building's first account receives the price";
    // Nobody answered the query, so both answers stay yes and the longer of 20 and 30 counts.
    EXPECT_EQ(NightStay().GetProductionTime(), 30.0f);
    Tick(100, 100);
    // Ten of the twenty healing seconds give half of the full health, not half of what is missing:
    // 10 + 50 = 60. The next ten seconds would reach 110 and stop at 100.
    EXPECT_NEAR(Health().GetValue(), 60.0f, 0.6f) << "half the healing time, half the health";
    Tick(100, 100);
    EXPECT_NEAR(Health().GetValue(), 100.0f, 0.6f);
    // Health is lowered by hand once the twenty seconds are over: at full health, healing that
    // went on would not show.
    Health().SetValue(50.0f);
    Tick(50, 100);
    EXPECT_EQ(Health().GetValue(), 50.0f) << "resting on, no more healing";
    EXPECT_TRUE(purchases.empty());
    // 25 seconds have passed, and six more go beyond the thirty of the stay.
    Tick(60, 100);
    EXPECT_EQ(purchases, std::vector<int>{1});
    EXPECT_TRUE(SellerOf(tavern).GetQueue(CT_REST).empty());
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{EntitySeller::EV_ORDER_PLACED, "night_stay"},
                                                                 {EntitySeller::EV_ORDER_COMPLETED, "night_stay"}}));
}

TEST_F(RestCommodityTest, ATreatedHeroStaysTheHealingTime) {
    answerRest = [](RestQueryNotify& query) { query.rest = false; };
    Health().SetValue(50.0f);
    ASSERT_TRUE(BuyRest(buyer, tavern));
    EXPECT_EQ(NightStay().GetProductionTime(), 20.0f);
    // 19.5 seconds leave the order just short of its twenty, and the next second carries it over.
    // The narrow step proves that the healing time, and not the thirty of resting, ends the stay.
    Tick(195, 100);
    EXPECT_TRUE(purchases.empty());
    Tick(10, 100);
    EXPECT_EQ(purchases, std::vector<int>{1});
    EXPECT_NEAR(Health().GetValue(), 100.0f, 0.01f);
}

TEST_F(RestCommodityTest, ABuildingThatSellsNothingSaysSo) {
    // Health is set low so that a refusal can't come from a hero too healthy to rest.
    Health().SetValue(10.0f);
    xEntity::eEntity* hall = Place("hall", "red");
    xConsole::eCapture console;
    EXPECT_FALSE(BuyRest(buyer, hall));
    EXPECT_FALSE(BuyRest(buyer, nullptr));
    ASSERT_EQ(console.Lines().size(), 2u);
    // The console text is compared letter for letter, spaces included, so a change of the message
    // must be made here too.
    EXPECT_EQ(console.Lines()[0], "Buy rest \"buyer \" in building \"hall\" failed. Extender \"EntitySeller\"  not found.");
    // A seller without cash machine cannot take a hero's order: the reason on the console.
    xEntity::eEntity* stall = Place("stall", "red");
    SellerOf(stall).GetShop()->GetPriceList(CT_REST)->Add("straw");
    console.Clear();
    EXPECT_FALSE(BuyRest(buyer, stall));
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Can't find cahs machine while making trade order "});
    // The order is refused before money moves, so the purse still holds its first 200.
    EXPECT_EQ(Purse().Get(TreasureKeeper::MONEY), 200.0f) << "nothing paid";
}

TEST_F(RestCommodityTest, TheSavedFormKeepsBothTimesAndRefusesBadOnes) {
    CommodityRest rest;
    // The blocks stand in another order than the one they are saved in: loading goes by their
    // names, while the checks below hold the writer to base, healing time, resting time.
    auto reader = xIo::xSdl::eReader::FromText("{resting_time {value 30.0}} {rest_base {cost {value \"money\" 15.0}}} {healing_time {value 20.0}}",
                                               "@/saves/x.sav");
    rest.Load(reader);
    EXPECT_EQ(rest.GetHealingTime(), 20.0f);
    EXPECT_EQ(rest.GetRestingTime(), 30.0f);
    EXPECT_TRUE(rest.CostParam().IsSet());
    CommodityRest fresh;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        rest, fresh, [](CommodityRest& c, xIo::xSdl::eWriter& w) { c.Save(w); }, [](CommodityRest& c, xIo::xSdl::eReader& r) { c.Load(r); },
        &text));
    EXPECT_EQ(text.find("{rest_base"), 0u) << text;
    EXPECT_LT(text.find("{healing_time"), text.find("{resting_time")) << text;
    for (const char* bad : {"{healing_time {value -1.0}}", "{resting_time {value nan}}", "{resting_time {value inf}}"}) {
        auto badReader = xIo::xSdl::eReader::FromText(bad, "@/saves/bad.sav");
        // A bad time must be refused before it is stored. The same commodity is loaded again for
        // each text, so a value that slipped through would show in the checks after it.
        EXPECT_THROW(rest.Load(badReader), xIo::xSdl::EFormat) << bad;
        EXPECT_EQ(rest.GetHealingTime(), 20.0f) << "a refused time keeps the one before";
        EXPECT_EQ(rest.GetRestingTime(), 30.0f);
    }
    // A settings page that gives a negative time: 0, with a console error.
    xConsole::eCapture console;
    // An edit is treated more gently than a save: the negative value is accepted as 0 and named on
    // the console instead of throwing.
    ASSERT_TRUE(xDda::EditValue(rest, xDda::MakePath({"healing time"}), xDda::eValue::Of(-5.0f)));
    EXPECT_EQ(rest.GetHealingTime(), 0.0f);
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(CommodityExperience().GetKind(), CT_EXPERIENCE);
}

}  // namespace
