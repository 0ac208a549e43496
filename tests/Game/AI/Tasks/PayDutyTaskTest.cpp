// Paying duty in: the threshold (the kingdom's "min_duty_money" for collectors, the card's
// barrier for others), the classes of the static parameters, every proposal at 100, the gold into
// the castle's treasury, a hurt payer's stay, a caravan that closes its orders and vanishes, and
// the saved movement.
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"

#include <gtest/gtest.h>

#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/PayDutyStaticParams.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "Game/SaveLoad/KingdomStatistic.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/World.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Each test starts with a red citadel at x 20 and a red collector; the helpers carry a payer from
// its proposal to the inside of a building.
class PayDuty : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        keep = Place("citadel", "red", Vec3(20.0f, 0.0f, 0.0f));
        collector = Make("taxer", "red");
    }
    // Takes a unit from proposal to active task and returns null when there is nothing to propose,
    // which callers must check. Unlike StartProposed it passes static parameters, and it hands
    // back the task and not the proposal.
    std::unique_ptr<PayDutyTask> Pay(xEntity::eEntity* unit, const PayDutyStaticParams& params) {
        auto pay = TaskOf<PayDutyTask>(unit);
        std::unique_ptr<Success> proposal = pay->Propose(&params);
        if (!proposal) return nullptr;
        pay->SetParams(&params, proposal.get());
        pay->Activate();
        return pay;
    }
    // Ends the unit's walk, then steps the task until the unit is inside. The result is the one of
    // StepsUntil, where -1 means it never happened, so callers ask for more than 0.
    int WalkIn(Task& task, xEntity::eEntity* unit, xEntity::eEntity* building) {
        Arrive(unit);
        return StepsUntil(task, [&] { return Inside(building, unit); });
    }
    // The first value ends up as the movement's isDie: false for a payer that comes out again,
    // true in the caravan tests. The tags are the building classes to pay in.
    const PayDutyStaticParams toCastle{false, {eTag("castle"), eTag("tower_guard")}};
    xEntity::eEntity* keep = nullptr;
    xEntity::eEntity* collector = nullptr;
};

TEST_F(PayDuty, IsRegisteredAtItsRowWithItsPictureAndTakesAnyScore) {
    EXPECT_EQ(TaskRegistry::GetIdByName("PayDutyTask"), PayDutyTask::TYPE_NAME);
    PayDutyTask pay;
    EXPECT_EQ(pay.GetImageKey(), "IMG_PayDutyTask");
    EXPECT_EQ(pay.GetTextKey(), "#ai_PayDutyTask");
    EXPECT_FALSE(pay.RequiresPositiveScore());
}

TEST_F(PayDuty, ACollectorProposesTheCastleFromTheKingdomsMinimumDutyAtScoreHundred) {
    auto pay = TaskOf<PayDutyTask>(collector);
    // The limit is inclusive: 100 gold is enough and 99 is not. Propose activates nothing, so one
    // task can serve all four sums.
    for (const auto& [gold, proposes] : {std::pair{100.0f, true}, std::pair{99.0f, false}, std::pair{500.0f, true}, std::pair{0.0f, false}}) {
        SetTaxPurse(collector, gold);
        std::unique_ptr<Success> proposal = pay->Propose(&toCastle);
        EXPECT_EQ(proposal != nullptr, proposes) << gold;
        if (!proposal) continue;
        // The flat scorer answers 1 for every candidate, so a score equal to the constant shows
        // that the scorer's value was not used.
        EXPECT_EQ(proposal->score, PayDutyTask::PROPOSAL_SCORE) << "whatever the scorer said";
        EXPECT_EQ(static_cast<PayDutySuccess*>(proposal.get())->building.Get(), keep);
    }
}

// Only the citadel and the first gatehouse pass. The others each miss one condition: the shop has
// neither class, the second citadel is blue, one gatehouse is under upgrade, one is dead, and the
// inn's machine does not take this card.
TEST_F(PayDuty, OnlyBuildingsOfTheClassesOfTheKingdomAliveBuiltAndAcceptingQualify) {
    SetTaxPurse(collector, 200.0f);
    xEntity::eEntity* tower = Place("gatehouse", "red", Vec3(30.0f, 0.0f, 0.0f));
    Place("shop", "red", Vec3(40.0f, 0.0f, 0.0f));
    Place("citadel", "blue", Vec3(50.0f, 0.0f, 0.0f));
    xEntity::eEntity* building = Place("gatehouse", "red", Vec3(60.0f, 0.0f, 0.0f));
    // Apart from its place this gatehouse is the same as the accepted one, so the started upgrade
    // alone must keep it out.
    Game::Building::FromEntity(building)->StartUpgrade(0);
    xEntity::eEntity* dead = Place("gatehouse", "red", Vec3(70.0f, 0.0f, 0.0f));
    Kill(dead);
    Place("inn", "red", Vec3(80.0f, 0.0f, 0.0f));  // its machine takes heroes' cards only
    auto pay = TaskOf<PayDutyTask>(collector);
    Task::CandidateList candidates;
    pay->CollectCandidates(&toCastle, candidates);
    // The lists are compared unsorted, so the order counts: the citadel from SetUp comes before
    // the gatehouse placed here.
    EXPECT_EQ(candidates, (Task::CandidateList{keep, tower}));
    candidates.clear();
    pay->CollectCandidates(nullptr, candidates);
    EXPECT_TRUE(candidates.empty()) << "no classes, no building";
    const PayDutyStaticParams none{false, {}};
    pay->CollectCandidates(&none, candidates);
    EXPECT_TRUE(candidates.empty());
}

// With a barrier of 30, a purse of 29 is refused and 30 is enough, although 30 is far below the
// 100 that a collector needs.
TEST_F(PayDuty, AnyOtherUnitPaysFromItsCardsBarrier) {
    xEntity::eEntity* caravan = Make("caravan", "red");
    Game::Unit::GetTaxCashCard(caravan)->SetSatietyBarrier(30.0f);
    const PayDutyStaticParams here{true, {eTag("castle")}};
    auto pay = TaskOf<PayDutyTask>(caravan);
    SetTaxPurse(caravan, 29.0f);
    EXPECT_EQ(pay->Propose(&here), nullptr);
    SetTaxPurse(caravan, 30.0f);
    EXPECT_NE(pay->Propose(&here), nullptr) << "the kingdom's minimum is for collectors only";
}

TEST_F(PayDuty, AHealthyCollectorPaysIntoTheTreasuryAndComesOutAtOnce) {
    SetTaxPurse(collector, 150.0f);
    // The treasury need not start empty, so the payment is checked as a difference of 150 from
    // this value.
    const float before = Treasury();
    auto pay = Pay(collector, toCastle);
    ASSERT_NE(pay, nullptr);
    ASSERT_GT(WalkIn(*pay, collector, keep), 0);
    EXPECT_FLOAT_EQ(Treasury(), before + 150.0f);
    EXPECT_EQ(TaxPurse(collector), 0.0f);
    // Nothing was bought inside, so the movement is complete on entry and the collector leaves
    // without waiting for a delivery.
    EXPECT_TRUE(pay->Movement().isComplete);
    EXPECT_GT(StepsUntil(*pay, [&] { return pay->GetStatus() == TASK_DONE; }), 0);
    EXPECT_FALSE(Inside(keep, collector));
}

TEST_F(PayDuty, AHurtCollectorStaysForTheRestItBuysAndASecondDeliveryIsReported) {
    xEntity::eEntity* inn = Inn();
    xEntity::eEntity* payer = Make("walker", "red");  // a hero's cards: accepted by the inn
    SetHealth(payer, 50.0f);
    const PayDutyStaticParams toInn{false, {eTag("building")}};
    auto pay = TaskOf<PayDutyTask>(payer);
    // This payer is no collector, so its card's barrier decides. At 0 any purse is enough, even an
    // empty one.
    Game::Unit::GetTaxCashCard(payer)->SetSatietyBarrier(0.0f);
    std::unique_ptr<Success> proposal = pay->Propose(&toInn);
    ASSERT_NE(proposal, nullptr);
    ASSERT_EQ(static_cast<PayDutySuccess*>(proposal.get())->building.Get(), inn);
    pay->SetParams(&toInn, proposal.get());
    pay->Activate();
    ASSERT_GT(WalkIn(*pay, payer, inn), 0);
    EXPECT_FALSE(pay->Movement().isComplete) << "a rest was bought";
    EXPECT_EQ(TaxPurse(payer), 0.0f) << "the tax purse went in";
    // -1 means that 40 steps passed and the payer was still inside: it waits for its rest to be
    // delivered.
    EXPECT_EQ(StepsUntil(*pay, [&] { return !Inside(inn, payer); }, 40), -1);
    Delivered(*pay);
    EXPECT_TRUE(pay->Movement().isComplete);
    // The capture starts after the first, valid delivery, so the message found can only come from
    // the second one.
    xConsole::eCapture console;
    Delivered(*pay);
    EXPECT_NE(console.Text().find("PayDutyTask: incorrect purchase \"rest\" <\"walker\", id"), std::string::npos) << console.Text();
    EXPECT_GT(StepsUntil(*pay, [&] { return !Inside(inn, payer); }), 0);
}

TEST_F(PayDuty, ACaravanClosesItsOrdersAsItGoesInPaysAndIsDeleted) {
    xEntity::eEntity* caravan = Make("caravan", "red", Vec3(4.0f, 0.0f, 0.0f));
    SetTaxPurse(caravan, 250.0f);
    Reward("red", caravan, Game::Flags::KIND_PROTECT, 60.0f);
    ASSERT_TRUE(Game::Flags::FindOrderFlag(caravan)->HasOrders());
    const PayDutyStaticParams here{true, {eTag("castle")}};
    auto pay = Pay(caravan, here);
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->Movement().isDie);
    // Read after the reward was placed, so whatever that cost the kingdom is already in it and the
    // difference is the duty alone.
    const float before = Treasury();
    Arrive(caravan);
    // One step only: the orders must be closed while the caravan still exists and its flag can
    // still be asked.
    pay->Update();
    EXPECT_FALSE(Game::Flags::FindOrderFlag(caravan)->HasOrders()) << "settled on the way in";
    // The id is copied now because the caravan is deleted during the steps below; from then on it
    // is looked up by id and not through the pointer.
    const auto id = caravan->Id();
    StepsUntil(*pay, [&] { return xEntity::Find(id) == nullptr; }, 100);
    EXPECT_EQ(xEntity::Find(id), nullptr) << "deleted inside";
    EXPECT_FLOAT_EQ(Treasury(), before + 250.0f);
    EXPECT_FALSE(Game::GetHome(keep)->HasUnit(caravan));
}

TEST_F(PayDuty, TheMovementKeepsItsFlagsThroughASave) {
    PayDutyMovement movement;
    // The two flags get opposite values, so a save that mixed them up would be noticed.
    movement.isDie = true;
    movement.isComplete = false;
    PayDutyMovement loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(movement, loaded));
    EXPECT_TRUE(loaded.isDie);
    EXPECT_FALSE(loaded.isComplete);
    // Here "complit" stands without a value, and the load has to get past it and still read
    // is_die. Nothing is checked about isComplete in this case.
    auto older = xIo::xSdl::eReader::FromText("{complit} {is_die true}");
    PayDutyMovement old;
    old.Load(older);
    EXPECT_TRUE(old.isDie);
}

}  // namespace
}  // namespace HeroTasksTest
