// The invention a guild researches: its price, time and building from the inventions data base,
// the two lines it shows, the research its order drives at the seller (started when the order
// becomes first, by the payer that pays anything; stopped when it is cancelled), the callback that
// completes the order, and the saved forms.
#include "Game/EntityTrading/Commodities/CommodityInvention.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/InventionCommodities.h"
#include "Game/EntityTrading/InventionOrderCallback.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Kingdoms/Kingdom.h"
#include "TradingFixture.h"
#include "engine/entity/Delete.h"
#include "engine/io/Sdl/StoreText.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::TreasureKeeper;

// Each test starts with a tavern of "red" and 1000 gold in the kingdom's treasure. The tests drive
// the shop's own "strong_ale" commodity, either through orders at the tavern's seller or by
// calling its order events directly, then look at the treasure, the seller link and the state of
// the research.
class InventionCommodityTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red");
        Red().SetTreasure(TreasureKeeper::MONEY, 1000.0f);
    }
    // Gives the commodity held by the shop, not a copy, so a seller link made by an order shows up
    // here. The results are dereferenced unchecked, so the sample's tavern has to offer the ale.
    static CommodityInvention& Ale() {
        return *CommodityInvention::Cast(TheShops().FindShop("tavern")->FindCommodity(CT_INVENTION, eTag("strong_ale")));
    }
    // Research is asked about per building: the answer is for this tavern only.
    bool Researching() const { return Game::Inventions::Get()->IsInventing(eTag("strong_ale"), &Of(tavern)); }
    // The returned id is what CancelTradeOrder needs later. The kingdom pays, and no unit is named
    // as the buyer.
    std::string Order() {
        return SellerOf(tavern).MakeTradeOrder(eTag("strong_ale"), CT_INVENTION, Red(), InventionOrderCallback(tavern), nullptr);
    }

    xEntity::eEntity* tavern = nullptr;
};

TEST_F(InventionCommodityTest, PriceTimeAndBuildingComeFromTheDataBase) {
    EXPECT_EQ(Ale().GetProductionTime(), 10.0f);
    TreasureKeeper price;
    Ale().GetPrice(price, Game::KingdomDescriptor(eTag("red")), nullptr);
    EXPECT_EQ(price.Get(TreasureKeeper::MONEY), 50.0f);
    // The helper's text joins name and level: "tavern_1" appears in the prerequisite line below as
    // the name "tavern" and the value 1.
    EXPECT_EQ(Ale().BuildingHelper().GetText(), "tavern_1");
    EXPECT_TRUE(Ale().IsEnabled()) << "the castle sells taverns";
    EXPECT_TRUE(Ale().IsAvailable(false, tavern));
    // The lines: exactly two, the price and the building, whatever the list held.
    Game::PrerequisiteInfoList list;
    // Three stale lines go in first, so a result of 2 proves the list is cut down and refilled;
    // appending would give 5.
    for (int i = 0; i < 3; ++i) list.Append(Game::PrerequsityData{Game::PT_QUEST, 7.0f, "old", false});
    Ale().GetPrerequisites(false, list, tavern);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[0].type, Game::PT_PRICE);
    EXPECT_EQ(list[1].type, Game::PT_BUILDING);
    EXPECT_EQ(list[1].name, "tavern");
    EXPECT_EQ(list[1].value, 1.0f);
    EXPECT_TRUE(list[1].satisfied);
    Game::PrerequisiteInfoList empty;
    Ale().GetPrerequisites(false, empty, nullptr);
    ASSERT_EQ(empty.Size(), 2);
    EXPECT_FALSE(empty[1].satisfied) << "no seller, no building";

    // One the data base lacks is free and quick; its building line is left as it was.
    CommodityInvention unknown;
    unknown.SetInvention(eTag("perpetuum"));
    // The price still holds the 50 gold of the ale, so reading 0 shows that it is overwritten. The
    // resources stay enabled at zero, which means free and not unpriced.
    unknown.GetPrice(price, Game::KingdomDescriptor(), nullptr);
    EXPECT_TRUE(price.IsEnabled(TreasureKeeper::MONEY));
    EXPECT_TRUE(price.IsEnabled(TreasureKeeper::WOOD));
    EXPECT_EQ(price.Get(TreasureKeeper::MONEY), 0.0f);
    EXPECT_EQ(unknown.GetProductionTime(), 0.0f);
    EXPECT_EQ(unknown.BuildingHelper().GetText(), "");
    EXPECT_FALSE(unknown.IsAvailable(false, tavern));
    // The list still holds the ale's two lines. With no building known, the second is not
    // rewritten and keeps the name "tavern".
    unknown.GetPrerequisites(false, list, tavern);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list[1].name, "tavern") << "the earlier line stays";
}

TEST_F(InventionCommodityTest, TheFirstOrderStartsTheResearchAndCancellingStopsIt) {
    const std::string id = Order();
    // 1000 less the ale's 50 is 950. If starting the research charged the kingdom as well, 900
    // would be left.
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 950.0f) << "the order paid; the research is paid by nobody";
    EXPECT_TRUE(Researching());
    EXPECT_EQ(Ale().GetSeller(), tavern);
    EXPECT_FALSE(Ale().IsAvailable(false, tavern)) << "researching already";
    // Cancelling does two things, each checked: it stops the running research and gives the 50
    // gold back.
    SellerOf(tavern).CancelTradeOrder(id, CT_INVENTION);
    EXPECT_FALSE(Researching());
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 1000.0f);
    EXPECT_EQ(Ale().GetSeller(), tavern) << "the link stays";
}

TEST_F(InventionCommodityTest, AnOrderBehindARecruitStartsItsResearchWhenItBecomesFirst) {
    // This order has no callback; it is here only to hold the front of the queue, which it shares
    // with the invention.
    SellerOf(tavern).MakeTradeOrder(eTag("hero_warrior"), CT_UNIT, Red(), nullptr, nullptr);
    Order();
    EXPECT_FALSE(Researching()) << "queued behind the recruit";
    // The first run of ticks finishes the recruit, so the invention moves to the front and its
    // research starts. The second run completes the research and empties the queue.
    Tick(101, 100);
    EXPECT_TRUE(Researching());
    Tick(102, 100);
    EXPECT_TRUE(SellerOf(tavern).GetQueue(0).empty()) << "completed without anything to deliver";
    EXPECT_TRUE(Game::Inventions::IsInvented(eTag("strong_ale"), &Of(tavern)));
}

TEST_F(InventionCommodityTest, ASellerThatIsNoBuildingStartsNothing) {
    xEntity::eEntity* stranger = Spawn("hero_warrior");
    // The link is set to the tavern first; otherwise finding it null after the activation by a
    // warrior would prove nothing.
    Ale().OnOrderStarted(nullptr, tavern);
    Ale().OnOrderActivated(nullptr, stranger);
    EXPECT_EQ(Ale().GetSeller(), nullptr) << "the link is cleared";
    EXPECT_FALSE(Researching());
    // An exception of the research is reported and the order goes on.
    Ale().OnOrderActivated(nullptr, tavern);
    // The capture opens between two equal activations: the first is accepted, and the second makes
    // the research throw. The commodity catches that itself, so the call returns normally and only
    // the console shows it.
    xConsole::eCapture console;
    Ale().OnOrderActivated(nullptr, tavern);
    EXPECT_NE(console.Text().find("EntityTrading/Commodities/CommodityInvention(109) handled exception. Message: Can't invent invention "
                                  "strong_ale. It's already invented."),
              std::string::npos)
        << console.Text();
}

TEST_F(InventionCommodityTest, TheShopsOffersOfAnInventionAreFound) {
    InventionCommodityList found;
    EXPECT_TRUE(FindInventionCommodities(eTag("strong_ale"), found));
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ(found[0], &Ale());
    // The list still holds the ale from the first search, so a size of 0 shows that each search
    // clears it, even one that finds nothing.
    EXPECT_FALSE(FindInventionCommodities(eTag("economy"), found));
    EXPECT_EQ(found.Size(), 0);
}

TEST_F(InventionCommodityTest, TheCallbackSavesItsBuildingOnlyWhileItStands) {
    InventionOrderCallback callback(tavern);
    EXPECT_EQ(callback.GetClassName(), std::string("InventionOrderCallback"));
    EXPECT_TRUE(callback.Process(&Ale())) << "nothing to hand over, nothing paid back";
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { callback.Save(w); });
    EXPECT_NE(text.find("{owner 0x"), std::string::npos) << text;
    std::unique_ptr<TradeOrderCallback> made = CreateOrderCallback("InventionOrderCallback");
    ASSERT_NE(made, nullptr);
    // The building is written as an object reference, so loading while the tavern still stands
    // leads back to that same entity.
    auto reader = xIo::xSdl::eReader::FromText(text, "@/saves/x.sav");
    made->Load(reader);
    EXPECT_EQ(static_cast<InventionOrderCallback&>(*made).GetOwner(), tavern);
    xEntity::Delete(tavern, xEntity::DM_DEFAULT);
    // It is the loaded callback that is saved here, so a link restored from text also notices the
    // deletion. Nothing at all is written then, not even an empty owner.
    EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { made->Save(w); }), "");
}

TEST_F(InventionCommodityTest, TheSavedFormNestsTheBaseAndTheOlderFlatFormReads) {
    TheShops().SetType(Shops::MISSION);
    CommodityInvention economy;
    economy.SetInvention(eTag("economy"));
    economy.IdParam().Set(eTag("economy"));
    economy.IdParam().MarkSet();
    // Loading by the id key alone is enough to name the invention; no base block is needed in the
    // text.
    auto reader = xIo::xSdl::eReader::FromText("{invention_id {value \"economy\"}}", "@/saves/x.sav");
    economy.Load(reader);
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { economy.Save(w); });
    EXPECT_NE(text.find("{invention_base\n\t{cost}"), std::string::npos) << text;
    EXPECT_NE(text.find("{invention_id\n\t{value \"economy\"}"), std::string::npos) << text;
    CommodityInvention fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(economy, fresh));
    EXPECT_EQ(fresh.GetInvention(), eTag("economy"));
    // The 30 seconds belong to "economy" in the data base: the object started without an invention
    // and had to take up the time after loading.
    EXPECT_EQ(fresh.GetProductionTime(), 30.0f) << "the time follows the loaded invention";
    EXPECT_EQ(fresh.BuildingHelper().GetText(), "castle_1");
    CommodityInvention older;
    // In the flat form production_time stands at the top level beside the id, not inside
    // invention_base. It must still reach the same parameter, and be marked as set.
    auto flat = xIo::xSdl::eReader::FromText("{production_time {value 4.0}} {invention_id {value \"strong_ale\"}}", "@/saves/x.sav");
    older.Load(flat);
    EXPECT_EQ(older.GetInvention(), eTag("strong_ale"));
    EXPECT_TRUE(older.ProductionTimeParam().IsSet());
}

}  // namespace
