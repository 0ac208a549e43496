// The production manager: the bound of four requests a building, the invention asked twice, the
// front request retired once its trade order is done (or failed), a request cancelled anywhere in
// its queue, a temporary action that holds its request until the action ran out, and the saved
// queues.
#include "Game/EntityTrading/Management/ProductionManager.h"

#include <gtest/gtest.h>

#include "Game/EntityTrading/Commodities/CommodityTemporaryAction.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityExtenders/TemporaryActionHolder.h"
#include "TradingFixture.h"
#include "engine/entity/Delete.h"
#include "support/EventRecorder.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace Game::Trading;
using Game::ProductionManager;
using Game::TreasureKeeper;

// The tests place requests on a tavern of the red kingdom and watch the building's queue, the
// kingdom's purse and the manager's events. SetUp gives each test a tavern and 1000 money, because
// a request is paid when it is placed, not when its turn comes. Requests go in under a uid, Tick
// moves the scene on so that the front one runs and retires, and the uid finds a request again
// while it is queued. The manager and the sellers' orders belong to the scene, so a test that
// needs an empty queue places another building.
class ProductionManagerTest : public TradingTest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        tavern = Place("tavern", "red");
        Red().SetTreasure(TreasureKeeper::MONEY, 1000.0f);
        // A fatal failure here keeps the test body from running, so the bodies may use the
        // manager's pointer without asking again.
        ASSERT_NE(Production(), nullptr);
    }
    static ProductionManager* Production() { return Game::GetProductionManager(); }
    int Id(const xEntity::eEntity* entity) const { return entity->ActorId(); }
    // A purse is named by its kingdom's id as a signed number, which leaves -1 free to mean no
    // purse.
    int32_t Purse() const { return static_cast<int32_t>(Red().GetId()); }
    // A building without a queue is answered with null, counted here as 0, so a test needs no
    // difference between a queue that ran empty and one that never was.
    size_t Queued(const xEntity::eEntity* building) const {
        const ProductionManager::Queue* queue = Production()->FindRequestsOfEntity(building);
        return queue ? queue->size() : 0;
    }
    bool Recruit(const char* uid, const char* hero = "hero_warrior") {
        return Production()->RequestHeroRecruit(Id(tavern), eTag(hero), Purse(), uid);
    }
    xEntity::eEntity* tavern = nullptr;
};

// The four places go to the invention "ale", the warriors w1 and w2 and the paladin p1. CanInvent
// is asked with the same arguments before and after the order, so that only the queued request can
// change the answer.
TEST_F(ProductionManagerTest, FourRequestsABuildingAndOneOfEachInvention) {
    TestSupport::EventRecorder events{ProductionManager::EV_REQUEST_ADDED};
    EXPECT_TRUE(Production()->CanInvent(eTag("strong_ale"), Id(tavern), Purse()));
    ASSERT_TRUE(Production()->RequestInvention(eTag("strong_ale"), Id(tavern), Purse(), "ale"));
    EXPECT_FALSE(Production()->CanInvent(eTag("strong_ale"), Id(tavern), Purse())) << "the same invention, purse and building";
    EXPECT_TRUE(Production()->CanRecruitHero(Id(tavern), eTag("hero_warrior"), Purse()));
    ASSERT_TRUE(Recruit("w1"));
    EXPECT_TRUE(Production()->CanRecruitHero(Id(tavern), eTag("hero_warrior"), Purse())) << "a second recruit of one type";
    ASSERT_TRUE(Recruit("w2"));
    ASSERT_TRUE(Recruit("p1", "hero_paladin"));
    EXPECT_EQ(Queued(tavern), 4u);
    EXPECT_FALSE(Production()->CanRecruitHero(Id(tavern), eTag("hero_warrior"), Purse())) << "a fifth";
    // The request itself must keep the bound too, not just the question before it: the queue stays
    // at four and no fifth event is sent.
    EXPECT_FALSE(Recruit("w3"));
    EXPECT_EQ(Queued(tavern), 4u);
    EXPECT_EQ(events.received.size(), 4u);
    float paid = 0.0f;
    for (const auto& request : *Production()->FindRequestsOfEntity(tavern)) paid += request->GetPrice();
    // The recruits cost 100 for each warrior and 200 for the paladin, 400 together. The
    // invention's price is read from its request, so this sum holds whatever the sample asks for
    // it.
    EXPECT_EQ(paid, Production()->FindRequestByUid("ale")->GetPrice() + 400.0f);
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 1000.0f - paid) << "each order paid as placed, the refused fifth not at all";
    // Refused for a building that is gone, a purse that is none, a building that sells nothing.
    EXPECT_FALSE(Production()->CanRecruitHero(9999, eTag("hero_warrior"), Purse()));
    // A new tavern is used because the first one is full: there the bound alone would refuse, and
    // the missing purse would go untested.
    EXPECT_FALSE(Production()->CanRecruitHero(Id(Place("tavern", "red")), eTag("hero_warrior"), -1));
    EXPECT_FALSE(Production()->CanRecruitHero(Id(Place("hall", "red")), eTag("hero_warrior"), Purse()));
}

TEST_F(ProductionManagerTest, TheFrontRequestRetiresWhenItsOrderIsDoneOrFailed) {
    TestSupport::EventRecorder events{ProductionManager::EV_REQUEST_FINISHED};
    // 120 pays for the first warrior at 100 and leaves 20, too little for the second.
    Red().SetTreasure(TreasureKeeper::MONEY, 120.0f);
    ASSERT_TRUE(Recruit("w1"));
    {
        // The capture lives in its own block, so the text holds what the second request printed
        // and nothing of the ticks after it.
        xConsole::eCapture console;
        ASSERT_TRUE(Recruit("w2")) << "queued though the purse is short";
        EXPECT_NE(console.Text().find("Can't buy hero_warrior"), string::npos) << console.Text();
    }
    // An empty trade order marks a request whose purchase failed. It keeps its place in the queue
    // all the same, and retires when it comes to the front.
    EXPECT_EQ(Production()->FindRequestByUid("w2")->GetTradeOrder(), "");
    Tick(1, 100);
    EXPECT_TRUE(Production()->FindRequestByUid("w1")->IsStarted());
    // Progress counts in per cent: one quant of 100 ms out of the ten seconds of a recruit is 0.1
    // / 10, so about 1.
    EXPECT_NEAR(Production()->FindRequestByUid("w1")->GetProgress(), 1.0f, 0.5f);
    EXPECT_EQ(Production()->FindRequestByUid("w1")->GetPrice(), 100.0f);
    EXPECT_EQ(Production()->FindRequestByUid("w1")->GetHeroTypeName(), "hero_warrior");
    // Fifteen more seconds cover the rest of the ten second recruit and the quant in which the
    // failed request goes.
    Tick(150, 100);
    EXPECT_EQ(Queued(tavern), 0u) << "the recruit done, then the failed one the quant after";
    // The finished event is sent for the failed request as well, so a listener can't take it for a
    // delivery; the count of units below tells the two apart.
    EXPECT_EQ(events.received.size(), 2u);
    EXPECT_EQ(Of(tavern).GetUnits().size(), 1u) << "one hero came out";
}

// An invention under research is no longer offered by its seller; its request still names it and
// its price (the production panel and the hints ask every quant) without an error line.
TEST_F(ProductionManagerTest, AnInventionUnderResearchKeepsItsNameAndPrice) {
    ASSERT_TRUE(Production()->RequestInvention(eTag("strong_ale"), Id(tavern), Purse(), "ale"));
    Tick(1, 100);
    const Game::ProductionOrderRequest* request = Production()->FindRequestByUid("ale");
    ASSERT_NE(request, nullptr);
    // Without this check the test could pass on an order still waiting, which its seller goes on
    // offering.
    ASSERT_TRUE(request->IsStarted());
    // Opened after the request and the tick, so the empty text speaks for the two getters alone.
    xConsole::eCapture console;
    EXPECT_EQ(request->GetInventionName(), "strong_ale");
    EXPECT_EQ(request->GetPrice(), 50.0f);
    EXPECT_EQ(console.Text(), "");
}

// A global invention is researched by one kingdom at a time: while an order of it waits in one
// building's queue (behind a recruit), no other building of any kingdom may order it too; that
// order would come up with the research running and fail, its price paid for nothing.
TEST_F(ProductionManagerTest, AGlobalInventionIsOrderedOnceInTheWholeScene) {
    Game::Kingdom& blue = *Kingdoms().FindKingdomByName("blue");
    // Blue gets money of its own, so that the refusal below can't come from an empty purse. The
    // two new taverns have empty queues, which rules out the bound of four as well.
    blue.SetTreasure(TreasureKeeper::MONEY, 1000.0f);
    xEntity::eEntity* second = Place("tavern", "red");
    xEntity::eEntity* blues = Place("tavern", "blue");
    ASSERT_TRUE(Recruit("w1"));
    ASSERT_TRUE(Production()->RequestInvention(eTag("strong_ale"), Id(tavern), Purse(), "ale"));
    Tick(1, 100);
    // The case needs an invention that is ordered but not running: the refusals must come from the
    // waiting request, not from a research under way.
    ASSERT_FALSE(Production()->FindRequestByUid("ale")->IsStarted()) << "it waits behind the recruit";
    EXPECT_FALSE(Production()->CanInvent(eTag("strong_ale"), Id(second), Purse())) << "another building of the kingdom";
    EXPECT_FALSE(Production()->CanInvent(eTag("strong_ale"), Id(blues), static_cast<int32_t>(blue.GetId()))) << "another kingdom";
    EXPECT_TRUE(Production()->CanRecruitHero(Id(second), eTag("hero_warrior"), Purse())) << "recruits are not concerned";
    xConsole::eCapture console;
    // Fifteen seconds finish the recruit and bring the invention to the front, where a second
    // order of it would have shown up as an error line.
    Tick(150, 100);
    EXPECT_EQ(console.Text().find("already invented"), string::npos) << console.Text();
}

TEST_F(ProductionManagerTest, ACancelledRequestPaysBackAndLeavesTheOthers) {
    TestSupport::EventRecorder events{ProductionManager::EV_REQUEST_DELETED};
    ASSERT_TRUE(Recruit("w1"));
    ASSERT_TRUE(Recruit("w2"));
    ASSERT_TRUE(Recruit("w3"));
    Tick(1, 100);
    // Waiting requests are paid as well as the running one: 1000 less three times 100.
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 700.0f);
    // The middle request is taken, as the hardest place for the queue: neighbours on both sides
    // must keep their order. Its whole price of 100 comes back, 700 to 800.
    EXPECT_TRUE(Production()->DeleteRequest("w2"));
    EXPECT_FALSE(Production()->DeleteRequest("w2")) << "no request has that uid now";
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 800.0f);
    // The second call, which found nothing, sends no event.
    EXPECT_EQ(events.received.size(), 1u);
    const ProductionManager::Queue& queue = *Production()->FindRequestsOfEntity(tavern);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->GetUid(), "w1");
    // The running order in front is not disturbed by a removal behind it.
    EXPECT_TRUE(queue[0]->IsStarted());
    EXPECT_EQ(queue[1]->GetUid(), "w3");
}

TEST_F(ProductionManagerTest, ATemporaryActionHoldsItsRequestUntilTheActionRanOut) {
    // A stall selling two seconds of "test_shot" for 50.
    xEntity::eEntity* castle = Place("stall", "red");
    // The cast rests on the list of this kind making commodities of this class. The new entry goes
    // into the shop's own list and is filled in place.
    auto* shot = static_cast<CommodityTemporaryAction*>(SellerOf(castle).GetShop()->GetPriceList(CT_TEMPORARY_ACTION)->Add("test_shot"));
    shot->ActionParam().Set(eTag("test_shot"));
    shot->WorkTimeParam().Set(2.0f);
    shot->CostParam().Set(TreasureKeeper::FromGold(50.0f));
    shot->SetEnabled(true);
    // The seller's list is rebuilt last, after price, action and enabled flag are set, so that the
    // request meets the finished commodity.
    SellerOf(castle).RebuildPriceList(CT_TEMPORARY_ACTION);
    ASSERT_TRUE(Production()->RequestTemporaryAction(eTag("test_shot"), Id(castle), Purse(), "shot"));
    EXPECT_EQ(Red().Get(TreasureKeeper::MONEY), 950.0f);
    // Two quants are enough for the order to be done, while the two second action has hardly
    // begun. From here on it is the action, not the order, that keeps the request in its queue.
    Tick(2, 100);
    const auto* holder = Game::TemporaryActionHolder::FromEntity(castle);
    ASSERT_NE(holder, nullptr) << "the order done, the action is the castle's";
    ASSERT_NE(holder->GetAction(), nullptr);
    EXPECT_EQ(Queued(castle), 1u) << "the action runs two seconds";
    EXPECT_GT(Production()->FindRequestByUid("shot")->GetProgress(), 0.0f);
    // 2.5 seconds more outlast the action's two seconds, and the request then leaves without any
    // call from the test.
    Tick(25, 100);
    EXPECT_EQ(Queued(castle), 0u);
}

TEST_F(ProductionManagerTest, SavedQueuesKeepTheirOrderAndDropAGoneBuilding) {
    const auto store = [](ProductionManager& manager, xIo::xSdl::eWriter& writer) { manager.StoreTo(writer, xScene::PLACE_STATE); };
    const auto load = [](ProductionManager& manager, xIo::xSdl::eReader& reader) { manager.LoadFrom(reader, xScene::PLACE_STATE); };
    xEntity::eEntity* other = Place("tavern", "red");
    ASSERT_TRUE(Recruit("w1"));
    ASSERT_TRUE(Production()->RequestInvention(eTag("strong_ale"), Id(tavern), Purse(), "ale"));
    ASSERT_TRUE(Production()->RequestHeroRecruit(Id(other), eTag("hero_paladin"), Purse(), "p1"));
    Tick(1, 100);
    // A manager of the test's own takes the saved text, so the scene's manager stays as it was and
    // can be compared with it.
    ProductionManager copy;
    std::string saved;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*Production(), copy, store, load, &saved));
    EXPECT_NE(saved.find("{type \"invent\"}"), std::string::npos) << saved;
    const ProductionManager::Queue& queue = *copy.FindRequestsOfEntity(tavern);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->GetUid(), "w1");
    EXPECT_TRUE(queue[0]->IsStarted());
    EXPECT_EQ(queue[1]->GetType(), Game::ProductionOrderRequest::INVENT);
    EXPECT_EQ(queue[1]->GetCommodityKind(), CT_INVENTION);
    // The request keeps the id of its trade order over a save, which is what ties it to the
    // seller's order again.
    EXPECT_EQ(queue[1]->GetTradeOrder(), Production()->FindRequestByUid("ale")->GetTradeOrder());

    // The building goes after the text was saved, so the text still names it: the request must be
    // dropped by the load itself, and the other building's queue must survive that.
    xEntity::Delete(other);
    ProductionManager afterRemoval;
    auto reader = xIo::xSdl::eReader::FromText(saved, "<production>");
    load(afterRemoval, reader);
    EXPECT_NE(afterRemoval.FindRequestByUid("ale"), nullptr);
    EXPECT_EQ(afterRemoval.FindRequestByUid("p1"), nullptr) << "its building is gone";
}

}  // namespace
