// Collecting duty: the kingdom's "min_collect_money" (1 without a kingdom) as the least gold of a
// building, never the castle or a guard tower, one collector a building while it is its visitor
// (from the start of the task to its end, never from a mere proposal), the till emptied at the
// door with a coin, the warning of an empty visit, and "taxcollection" kept through a save.
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"

#include <gtest/gtest.h>

#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "engine/core/DebugCapture.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Checks which buildings a tax collector is offered, how a running visit reserves a building, and
// what entering and leaving do to the till, the tax card and the coin flag. SetUp gives every test
// a red shop and a red collector, and the test fills the till before it asks for candidates or
// starts a task. The selection tests look only at the candidate list, while the visit tests either
// step a started task to its end or call the movement's OnEnter and OnLeave directly.
class CollectDuty : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        shop = Place("shop", "red", Vec3(10.0f, 0.0f, 0.0f));
        collector = Make("taxer", "red");
    }
    // Asks a task made for this call alone, so the answer depends on the tills and visits of the
    // moment and not on an earlier task of the same unit.
    Task::CandidateList Candidates(xEntity::eEntity* unit) {
        auto collect = TaskOf<CollectDutyTask>(unit);
        Task::CandidateList candidates;
        collect->CollectCandidates(nullptr, candidates);
        return candidates;
    }
    // The caller owns the started task and keeps it while the visit is to go on. Null means that
    // nothing could be started, so the tests assert on it first.
    std::unique_ptr<CollectDutyTask> Start(xEntity::eEntity* unit) {
        auto collect = TaskOf<CollectDutyTask>(unit);
        if (!StartProposed(*collect)) return nullptr;
        return collect;
    }
    xEntity::eEntity* shop = nullptr;
    xEntity::eEntity* collector = nullptr;
};

TEST_F(CollectDuty, IsRegisteredAtItsRowWithItsPicture) {
    EXPECT_EQ(TaskRegistry::GetIdByName("CollectDutyTask"), CollectDutyTask::TYPE_NAME);
    CollectDutyTask collect;
    EXPECT_EQ(collect.GetImageKey(), "IMG_CollectDutyTask");
    EXPECT_TRUE(collect.RequiresPositiveScore());
}

TEST_F(CollectDuty, ABuildingHoldingTheKingdomsMinimumIsACandidateOneGoldLessIsNot) {
    // The counts place the red kingdom's minimum above 49 and at most 50: 50 gold is enough, 49 is
    // not, and 400 is no less acceptable than 50.
    for (const auto& [gold, count] : {std::pair{50.0f, 1u}, std::pair{49.0f, 0u}, std::pair{400.0f, 1u}}) {
        SetCash(shop, gold);
        EXPECT_EQ(Candidates(collector).size(), count) << gold;
    }
    // Without a kingdom of its fatherland the least is one gold.
    xEntity::eEntity* stray = Make("taxer", "red");
    Game::EntityNationality::Find(stray)->SetFatherland(K("nowhere"));
    EXPECT_EQ(CollectDutyTask::MinMoney(stray), 1.0f);
}

TEST_F(CollectDuty, TheCastleAndGuardTowersAreNeverCollectedFrom) {
    // With 500 gold in each, ten times what suffices for a shop, only the kind of building can
    // rule these two out.
    for (const char* kind : {"citadel", "gatehouse"}) SetCash(Place(kind, "red", Vec3(30.0f, 0.0f, 0.0f)), 500.0f);
    // A rich building of another kingdom must be missing from the list as well.
    SetCash(Place("shop", "blue", Vec3(40.0f, 0.0f, 0.0f)), 500.0f);
    SetCash(shop, 100.0f);
    EXPECT_EQ(Candidates(collector), Task::CandidateList{shop});
}

TEST_F(CollectDuty, ASecondCollectorSkipsTheBuildingTheFirstIsVisiting) {
    SetCash(shop, 100.0f);
    xEntity::eEntity* second = Make("taxer", "red");
    auto first = TaskOf<CollectDutyTask>(collector);
    EXPECT_NE(first->Propose(nullptr), nullptr);
    EXPECT_FALSE(Visits(shop, collector)) << "a proposal alone keeps nobody away";
    EXPECT_EQ(Candidates(second), Task::CandidateList{shop});
    auto running = Start(collector);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(Visits(shop, collector));
    EXPECT_TRUE(Candidates(second).empty());
    EXPECT_EQ(Candidates(collector), Task::CandidateList{shop}) << "the visitor itself still can";
    // The task object still exists here, so it is the stop that frees the shop and not the
    // object's destruction.
    running->Deactivate();
    EXPECT_FALSE(Visits(shop, collector)) << "stopping ends the visit";
    EXPECT_EQ(Candidates(second), Task::CandidateList{shop});
}

TEST_F(CollectDuty, AVisitEmptiesTheTillOntoTheTaxCardAndEndsDone) {
    SetCash(shop, 120.0f);
    auto collect = Start(collector);
    ASSERT_NE(collect, nullptr);
    Arrive(collector);
    ASSERT_GT(StepsUntil(*collect, [&] { return collect->GetStatus() == TASK_DONE; }), 0);
    EXPECT_EQ(TaxPurse(collector), 120.0f);
    EXPECT_EQ(Cash(shop), 0.0f);
    EXPECT_FALSE(collect->Movement().taxCollection) << "shown as it came away";
    EXPECT_FALSE(Visits(shop, collector));
}

TEST_F(CollectDuty, AVisitThatTookNothingWarns) {
    CollectDutyMovement movement;
    xDebug::eCapture reports;
    // Nothing was entered before this leave, so the coin flag is still unset and the warning is
    // due.
    movement.OnLeave(collector, shop);
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "Put to taxer card failed.");
    SetCash(shop, 0.0f);
    movement.OnEnter(collector, shop);
    EXPECT_FALSE(movement.taxCollection) << "an empty till gives nothing";
}

TEST_F(CollectDuty, TaxCollectionSurvivesASave) {
    CollectDutyMovement movement;
    SetCash(shop, 70.0f);
    movement.OnEnter(collector, shop);
    ASSERT_TRUE(movement.taxCollection);
    // A fresh movement starts without the coin, so a set flag can only have come from the store.
    CollectDutyMovement loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(movement, loaded));
    EXPECT_TRUE(loaded.taxCollection);
    xDebug::eCapture reports;
    loaded.OnLeave(collector, shop);
    EXPECT_TRUE(reports.Texts().empty()) << "the coin is still shown after loading";
    EXPECT_FALSE(loaded.taxCollection);
}

}  // namespace
}  // namespace HeroTasksTest
