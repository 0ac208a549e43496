// Repairing: the candidates (peasants and dwarves only; a building it can go into that the repairer
// visits, else one below full mood that is no magic construction), a whole building ending at once, the walk, the
// turn and the work that adds "zqRepair_Speed" x the step, the mood raised while it lasts and
// capped at 80 when the last peasant stops on a damaged building, and the saved form.
#include "Game/AI/Tasks/RepairBuildingTask/RepairBuildingTask.h"

#include <gtest/gtest.h>

#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/RepairBuildingStaticParams.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/Health.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

class RepairBuilding : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        shop = Place("shop", "red", Vec3(10.0f, 0.0f, 0.0f));
        peasant = Make("farmer", "red");
    }
    Task::CandidateList Candidates(xEntity::eEntity* unit, const StaticParams* params = nullptr) {
        auto repair = TaskOf<RepairBuildingTask>(unit);
        Task::CandidateList candidates;
        repair->CollectCandidates(params, candidates);
        return candidates;
    }
    std::unique_ptr<RepairBuildingTask> Start(xEntity::eEntity* unit) {
        auto repair = TaskOf<RepairBuildingTask>(unit);
        if (!StartProposed(*repair)) return nullptr;
        return repair;
    }
    // Walked to its point and turned: the repairer is at work.
    static void GetToWork(xEntity::eEntity* unit, RepairBuildingTask& repair) {
        Arrive(unit);
        for (int i = 0; i < 4 && repair.GetCurrentTask(); ++i) EXPECT_EQ(repair.Update(), TASK_WORKING);
        EXPECT_EQ(repair.GetCurrentTask(), nullptr);
    }
    xEntity::eEntity* shop = nullptr;
    xEntity::eEntity* peasant = nullptr;
};

TEST_F(RepairBuilding, IsRegisteredAtItsRowWithItsPicture) {
    EXPECT_EQ(TaskRegistry::GetIdByName("RepairBuildingTask"), RepairBuildingTask::TYPE_NAME);
    RepairBuildingTask repair;
    EXPECT_EQ(repair.GetImageKey(), "IMG_RepairBuildingTask");
    EXPECT_FALSE(repair.Validate()) << "no building yet";
}

TEST_F(RepairBuilding, ABuildingBelowFullMoodIsACandidateOnlyForPeasantsAndDwarves) {
    SetMood(shop, 100.0f);
    EXPECT_TRUE(Candidates(peasant).empty());
    SetMood(shop, 60.0f);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop});
    EXPECT_TRUE(Candidates(Make("taxer", "red")).empty()) << "neither peasant nor dwarf";
    SetMood(Place("shop", "blue", Vec3(30.0f, 0.0f, 0.0f)), 10.0f);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "another kingdom's is no job";
}

// A repairer is one of the building's visitors while it works and the building's door is where it
// is judged reachable: a building without a home or without a door for its level (a guard tower
// built so) is no job, and choosing among such buildings reports nothing.
TEST_F(RepairBuilding, OnlyABuildingTheRepairerCanGoIntoIsAJob) {
    Define("homeless", R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
        {extenders {"building"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"}
                   {"health" {value_new {max 100.0} {current 100.0}}}})");
    SetMood(shop, 100.0f);
    xEntity::eEntity* doorless = Place("doorless", "red", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* homeless = Place("homeless", "red", Vec3(30.0f, 0.0f, 0.0f));
    for (xEntity::eEntity* building : {doorless, homeless}) {
        SetMood(building, 10.0f);
        Damage(building, 50.0f);
    }
    xDebug::eCapture reports;
    EXPECT_TRUE(Candidates(peasant).empty()) << "neither has a home and a door";
    EXPECT_EQ(TaskOf<RepairBuildingTask>(peasant)->Propose(nullptr), nullptr);
    EXPECT_TRUE(reports.Texts().empty()) << reports.Texts().front();
    SetMood(shop, 60.0f);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "the one it can go into";
}

TEST_F(RepairBuilding, AVisitedBuildingStaysACandidateUnlessVisitsDoNotCount) {
    SetMood(shop, 100.0f);
    Game::GetHome(shop)->AddVisitor(peasant);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "asked without parameters";
    const RepairBuildingStaticParams anyNeed(false);
    EXPECT_TRUE(Candidates(peasant, &anyNeed).empty());
    xEntity::Extender<Game::EntityClasses>(shop)->AddClass(eTag("magic_construction"));
    SetMood(shop, 10.0f);
    EXPECT_TRUE(Candidates(peasant, &anyNeed).empty()) << "magic constructions are never mended";
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "unless the repairer is there already";
}

TEST_F(RepairBuilding, AWholeBuildingEndsTheTaskAtOnce) {
    SetMood(shop, 40.0f);
    auto repair = Start(peasant);
    ASSERT_NE(repair, nullptr);
    EXPECT_EQ(repair->Update(), TASK_DONE);
}

TEST_F(RepairBuilding, TheRepairerWalksTurnsAndAddsHealthEveryStep) {
    SetMood(shop, 40.0f);
    Damage(shop, 50.0f);
    auto repair = Start(peasant);
    ASSERT_NE(repair, nullptr);
    EXPECT_FLOAT_EQ(Mood(shop), 90.0f) << "raised by zqRepair_DeltaMood";
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(shop)->GetBrownie().Factor(), 0.5f);
    EXPECT_TRUE(Visits(shop, peasant));
    EXPECT_GE(repair->Index(), 0) << "a logic point taken";
    EXPECT_EQ(repair->GetCurrentTask(), &repair->Walk());
    GetToWork(peasant, *repair);
    for (const float expected : {50.125f, 50.25f}) {
        EXPECT_EQ(repair->Update(), TASK_WORKING);
        EXPECT_FLOAT_EQ(HealthOf(shop), expected) << "zqRepair_Speed 1 x a step of 0.125 s";
    }
    Damage(shop, 100.0f);
    EXPECT_EQ(repair->Update(), TASK_DONE);
}

TEST_F(RepairBuilding, TheLastPeasantToStopOnADamagedBuildingCapsItsMoodAtEighty) {
    SetMood(shop, 45.0f);
    Damage(shop, 50.0f);
    auto first = Start(peasant);
    ASSERT_NE(first, nullptr);
    xEntity::eEntity* helper = Make("farmer", "red");
    auto second = Start(helper);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(Mood(shop), 145.0f) << "each start raises it by 50 (no bound enabled here)";
    first->Deactivate();
    EXPECT_FLOAT_EQ(Mood(shop), 145.0f) << "a second repairer is still there";
    EXPECT_FALSE(Visits(shop, peasant));
    second->Deactivate();
    EXPECT_FLOAT_EQ(Mood(shop), 80.0f) << "nobody mends it any more";
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(shop)->GetBrownie().Factor(), 1.0f);
}

TEST_F(RepairBuilding, TheTaskKeepsItsPointAndBuildingThroughASave) {
    SetMood(shop, 40.0f);
    Damage(shop, 50.0f);
    auto repair = Start(peasant);
    ASSERT_NE(repair, nullptr);
    RepairBuildingTask loaded;
    loaded.Init(peasant, nullptr, &scorer);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(*repair), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.Building(), shop);
    EXPECT_EQ(loaded.Index(), repair->Index());
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Walk());
}

}  // namespace
}  // namespace HeroTasksTest
