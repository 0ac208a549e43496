// Peasants and tax collectors choosing their work: the homeless leave (a peasant heads for a
// castle first), a repair job beats the shelter, a sheltering peasant comes out for a job and
// cheers the building up, the collector's round after a wait (collect, shelter, pay, collect, wait
// 2 s) and otherwise paying first, its shelter left when there is duty; and a unit with nothing
// to relax with works instead.
#include <gtest/gtest.h>

#include "Game/AI/Behaviours/PeasantBehaviour.h"
#include "Game/AI/Behaviours/TaxerBehaviour.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"
#include "Game/AI/Tasks/RepairBuildingTask/RepairBuildingTask.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "engine/entity/Delete.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

class PeasantTaxer : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        WorldModelTest::NotifyLog::Codes() = {Behaviour::NC_LEAVE_GAME};
        cottage = Place("shop", "red", Vec3(10.0f, 0.0f, 0.0f));
    }
    static bool Left(xEntity::eEntity* unit) {
        for (unsigned code : Game::FindExtender<WorldModelTest::NotifyLog>(unit)->codes)
            if (code == Behaviour::NC_LEAVE_GAME) return true;
        return false;
    }
    static const char* Choose(xEntity::eEntity* unit, const char* previous) {
        BehaviourOf(unit).ResetTask();
        BehaviourOf(unit).ChooseWorkTask(previous);
        return CurrentId(unit);
    }
    xEntity::eEntity* cottage = nullptr;
};

TEST_F(PeasantTaxer, APeasantWithoutHomeHeadsForACastleOrLeavesTheGame) {
    xEntity::eEntity* peasant = Worker("farmer", nullptr);
    EXPECT_EQ(Choose(peasant, nullptr), nullptr);
    EXPECT_TRUE(Left(peasant));
    xEntity::eEntity* other = Worker("farmer", cottage);
    Kill(cottage);
    Place("citadel", "red", Vec3(30.0f, 0.0f, 0.0f));
    EXPECT_EQ(Choose(other, nullptr), GoSafetyBuildingTask::TYPE_NAME);
    EXPECT_FALSE(Left(other));
}

TEST_F(PeasantTaxer, ARepairJobBeatsTheShelterWhichIsLeftForAJobRaisingTheMoodByFifty) {
    xEntity::eEntity* peasant = Worker("farmer", cottage);
    xEntity::eEntity* mill = Place("shop", "red", Vec3(30.0f, 0.0f, 0.0f));
    SetMood(cottage, 100.0f);
    SetMood(mill, 30.0f);
    EXPECT_EQ(Choose(peasant, nullptr), RepairBuildingTask::TYPE_NAME);
    SetMood(mill, 100.0f);
    ASSERT_EQ(Choose(peasant, nullptr), GoSafetyBuildingTask::TYPE_NAME) << "no job: its home shelters it";
    const auto* shelter = static_cast<const GoSafetyBuildingTask*>(Current(peasant));
    EXPECT_EQ(shelter->Use().Building(), cottage);
    const auto* exit = shelter->Movement().exitCondition;
    ASSERT_NE(exit, nullptr);
    Game::GetHome(cottage)->AddUnit(peasant);  // inside now, where the condition is asked
    EXPECT_FALSE(exit->IsMet(peasant));
    SetMood(mill, 20.0f);
    EXPECT_TRUE(exit->IsMet(peasant)) << "a building needs repair";
    EXPECT_FLOAT_EQ(Mood(mill), 70.0f);
    EXPECT_TRUE(Visits(mill, peasant));
    // The peasant's own dynamic parameters carry the exit condition alone (a fleeing peasant's).
    const auto* own = dynamic_cast<const GoSafetyBuildingDynamicParams*>(BehaviourOf(peasant).GetDynamicParams());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->exitCondition, exit);
    EXPECT_EQ(own->breakCondition, nullptr);
}

// A resumed game's shelter is the prototype task loaded from the save, which never passes through
// the work choice: it must still hold the conditions to come out on, or the peasant walks out of
// its home at its first exit check with no building to mend.
TEST_F(PeasantTaxer, ASheltersComeOutConditionsOutliveASaveAndTheLoadedPeasantStaysInside) {
    xEntity::eEntity* peasant = Worker("farmer", cottage, Vec3(16.0f, 0.0f, 0.0f));
    SetMood(cottage, 100.0f);
    ASSERT_EQ(Choose(peasant, nullptr), GoSafetyBuildingTask::TYPE_NAME);
    Game::Home* home = Game::GetHome(cottage);
    Arrive(peasant);
    ASSERT_NE(StepsUntil(*BehaviourOf(peasant).GetCurrentTask(), [&] { return Inside(cottage, peasant); }), -1) << "it went in";
    const auto* prototype = PrototypeOf<PeasantBehaviour>("farmer");
    std::string text;
    PeasantBehaviour fresh;
    fresh.MakeInstance(prototype, 0);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        static_cast<Behaviour&>(BehaviourOf(peasant)), static_cast<Behaviour&>(fresh),
        [prototype](Behaviour& b, xIo::xSdl::eWriter& w) { b.Store(w, prototype); }, [](Behaviour& b, xIo::xSdl::eReader& r) { b.Load(r); },
        &text));

    // The same peasant as a load makes it: a new one in its place, its state read from the save.
    xEntity::eEntity* resumed = Worker("farmer", cottage, Vec3(16.0f, 0.0f, 0.0f));
    LoadInto(BehaviourOf(resumed), text);
    home->RemoveUnit(peasant);
    xEntity::Delete(peasant);
    home->AddUnit(resumed);
    ASSERT_EQ(CurrentId(resumed), GoSafetyBuildingTask::TYPE_NAME);
    const auto* shelter = static_cast<const GoSafetyBuildingTask*>(Current(resumed));
    EXPECT_NE(shelter->Movement().exitCondition, nullptr);
    // Twenty-five seconds: ten exit checks.
    EXPECT_EQ(StepsUntil(*BehaviourOf(resumed).GetCurrentTask(), [&] { return !Inside(cottage, resumed); }, 200), -1)
        << "no building needs mending: it stays inside";
    EXPECT_EQ(CurrentId(resumed), GoSafetyBuildingTask::TYPE_NAME);
}

TEST_F(PeasantTaxer, ATaxCollectorWithoutHomeLeavesAtOnce) {
    xEntity::eEntity* collector = Worker("taxer", nullptr);
    Place("citadel", "red", Vec3(30.0f, 0.0f, 0.0f));
    EXPECT_EQ(Choose(collector, nullptr), nullptr);
    EXPECT_TRUE(Left(collector));
}

TEST_F(PeasantTaxer, AfterAWaitTheCollectorCollectsThenShelters) {
    xEntity::eEntity* collector = Worker("taxer", cottage);
    xEntity::eEntity* shop = Place("shop", "red", Vec3(30.0f, 0.0f, 0.0f));
    Place("citadel", "red", Vec3(50.0f, 0.0f, 0.0f));
    SetTaxPurse(collector, 300.0f);
    SetCash(shop, 60.0f);
    EXPECT_EQ(Choose(collector, WaitingTask::TYPE_NAME), CollectDutyTask::TYPE_NAME) << "after a wait, duty first";
    EXPECT_EQ(Choose(collector, nullptr), PayDutyTask::TYPE_NAME) << "otherwise it pays in first";
    SetCash(shop, 0.0f);
    Inn();
    EXPECT_EQ(Choose(collector, WaitingTask::TYPE_NAME), GoSafetyBuildingTask::TYPE_NAME) << "no duty: a shelter";
    const auto* exit = static_cast<const GoSafetyBuildingTask*>(Current(collector))->Movement().exitCondition;
    ASSERT_NE(exit, nullptr) << "given when the collector was attached";
    EXPECT_FALSE(exit->IsMet(collector));
    SetCash(shop, 60.0f);
    EXPECT_TRUE(exit->IsMet(collector)) << "duty to collect takes it out";
    EXPECT_FALSE(Visits(shop, collector)) << "asking keeps nobody away";
}

TEST_F(PeasantTaxer, WithoutDutyOrShelterTheCollectorPaysCollectsOrWaitsTwoSeconds) {
    xEntity::eEntity* collector = Worker("taxer", cottage);
    Place("gatehouse", "red", Vec3(50.0f, 0.0f, 0.0f));
    SetTaxPurse(collector, 100.0f);
    EXPECT_EQ(Choose(collector, WaitingTask::TYPE_NAME), PayDutyTask::TYPE_NAME) << "a guard tower takes duty too";
    SetTaxPurse(collector, 99.0f);
    SetCash(cottage, 50.0f);
    EXPECT_EQ(Choose(collector, nullptr), CollectDutyTask::TYPE_NAME);
    SetCash(cottage, 49.0f);
    ASSERT_EQ(Choose(collector, nullptr), WaitingTask::TYPE_NAME);
    EXPECT_FLOAT_EQ(static_cast<const WaitingTask*>(Current(collector))->Params().standTime, TaxerBehaviour::WAIT_SECONDS);
}

TEST_F(PeasantTaxer, AUnitWithNothingToRelaxWithWorksInstead) {
    Define("sentinel", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"behaviour.guardbehaviour"} {"notify_log"}
                          {"motivator" {current_motive "relaxation"}} {"health" {value_new {max 100.0} {current 100.0}}}
                          {"mana" {value_new {max 100.0} {current 50.0}}} {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
    xEntity::eEntity* guard = Worker("sentinel", cottage);
    for (int i = 0; i < 400 && !Current(guard); ++i) Quant(1, 16);
    EXPECT_EQ(CurrentId(guard), PatrolTask::TYPE_NAME) << "relaxing, it patrols rather than idling for good";
}

}  // namespace
}  // namespace HeroTasksTest
