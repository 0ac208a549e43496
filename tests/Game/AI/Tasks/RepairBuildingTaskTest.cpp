// Repairing: the candidates (peasants and dwarves only; a building the repairer visits, else one
// below full mood that is no magic construction; one without a home or a door too, reported), a
// whole building ending at once, the walk, the turn and the work that adds "zqRepair_Speed" x the
// step, the mood raised while it lasts and capped at 80 when the last peasant stops on a damaged
// building, and the saved form.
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

// Each test starts with a red shop and a red farmer. Tasks are made by hand and stepped directly,
// except where a test lets the farmer's behaviour choose.
class RepairBuilding : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        shop = Place("shop", "red", Vec3(10.0f, 0.0f, 0.0f));
        peasant = Make("farmer", "red");
    }
    // A new task is asked at each call, so no result depends on an earlier one. Leaving the
    // parameters null is a case of its own: visited buildings then count.
    Task::CandidateList Candidates(xEntity::eEntity* unit, const StaticParams* params = nullptr) {
        auto repair = TaskOf<RepairBuildingTask>(unit);
        Task::CandidateList candidates;
        repair->CollectCandidates(params, candidates);
        return candidates;
    }
    // Null means that nothing was proposed, so callers must test the result before use. The caller
    // owns the task and has to keep it alive while the repair lasts.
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
    // The blue shop is in a far worse mood than the red one, 10 against 60, so only its kingdom
    // can keep it off the list.
    SetMood(Place("shop", "blue", Vec3(30.0f, 0.0f, 0.0f)), 10.0f);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "another kingdom's is no job";
}

// A repairer works outside, from a logic point: a building of its kingdom without a home or
// without a door for its level is still its job. Choosing it reports the data error (the scoring
// finds no home, the proposal no door), and the work goes on without adding it to any visitors.
TEST_F(RepairBuilding, ABuildingWithoutAHomeOrADoorIsStillMendedAndItsDataErrorReported) {
    // This kind has a door and a work point but no home, so it raises only the first of the two
    // reports. The "doorless" kind raises both.
    Define("homeless", R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}} {bone "attack_p_a" {at 0.0 4.0 0.0}}}}
        {extenders {"building"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building"}
                   {"health" {value_new {max 100.0} {current 100.0}}}})");
    struct Case {
        const char* kind;
        std::vector<std::string> reports;
    };
    const std::string home = "Cannot find 'Home' extender. Check '.def' file for errors";
    const Case cases[] = {
        {"homeless", {home}},
        {"doorless", {home, "Door point \"door_p\" for building [doorless] not found!"}},
    };
    // At full mood the shop is no candidate, which leaves the building of each case as the only
    // job.
    SetMood(shop, 100.0f);
    xEntity::eEntity* farmer = Worker("farmer", shop, Vec3(10.0f, 10.0f, 0.0f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        xEntity::eEntity* building = Place(c.kind, "red", Vec3(30.0f, 0.0f, 0.0f));
        SetMood(building, 10.0f);
        Damage(building, 50.0f);
        // The capture opens once the building stands, so it holds only what the choice of a task
        // reports.
        xDebug::eCapture reports;
        // Drops the task at hand so that the behaviour has to choose, and score, anew.
        BehaviourOf(farmer).ResetTask();
        BehaviourOf(farmer).ChooseWorkTask(nullptr);
        ASSERT_EQ(CurrentId(farmer), std::string(RepairBuildingTask::TYPE_NAME)) << "its only job";
        EXPECT_EQ(static_cast<const RepairBuildingTask*>(Current(farmer))->Building(), building);
        ASSERT_EQ(reports.Texts().size(), c.reports.size());
        for (std::size_t i = 0; i < c.reports.size(); ++i)
            EXPECT_NE(reports.Texts()[i].find(c.reports[i]), std::string::npos) << reports.Texts()[i];
        BehaviourOf(farmer).ResetTask();

        // A second farmer goes through the work step by step, since the first one only served to
        // show the choice and its reports.
        auto repair = TaskOf<RepairBuildingTask>(Make("farmer", "red"));
        ASSERT_NE(StartProposed(*repair), nullptr);
        EXPECT_EQ(repair->Building(), building);
        GetToWork(repair->GetOwner(), *repair);
        EXPECT_EQ(repair->Update(), TASK_WORKING);
        EXPECT_GT(HealthOf(building), 50.0f) << "mended from outside";
        repair->Deactivate();
        // Removes the building, or the next case would find two jobs and could choose the wrong
        // one.
        Kill(building);
    }
}

TEST_F(RepairBuilding, AVisitedBuildingStaysACandidateUnlessVisitsDoNotCount) {
    SetMood(shop, 100.0f);
    Game::GetHome(shop)->AddVisitor(peasant);
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "asked without parameters";
    // False means that a visit alone is no reason to mend, so the shop is judged by its mood,
    // which is full.
    const RepairBuildingStaticParams anyNeed(false);
    EXPECT_TRUE(Candidates(peasant, &anyNeed).empty());
    xEntity::Extender<Game::EntityClasses>(shop)->AddClass(eTag("magic_construction"));
    // The mood is lowered so that the shop would qualify by it; what still rules it out is the
    // class. The visit is looked at before either, which is why the last check finds the shop
    // again.
    SetMood(shop, 10.0f);
    EXPECT_TRUE(Candidates(peasant, &anyNeed).empty()) << "magic constructions are never mended";
    EXPECT_EQ(Candidates(peasant), Task::CandidateList{shop}) << "unless the repairer is there already";
}

TEST_F(RepairBuilding, AWholeBuildingEndsTheTaskAtOnce) {
    // Mood decides whether a building is proposed and health whether there is work. This shop is
    // proposed for its low mood, but its health is full, so the first step ends the task.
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
    // The start itself lifts the mood, before the repairer has arrived: 40 + 50 = 90.
    EXPECT_FLOAT_EQ(Mood(shop), 90.0f) << "raised by zqRepair_DeltaMood";
    // The factor is halved while somebody repairs and returns to 1 when the last repairer stops,
    // as the next test shows.
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(shop)->GetBrownie().Factor(), 0.5f);
    EXPECT_TRUE(Visits(shop, peasant));
    EXPECT_GE(repair->Index(), 0) << "a logic point taken";
    EXPECT_EQ(repair->GetCurrentTask(), &repair->Walk());
    GetToWork(peasant, *repair);
    // The work is added once a step, from a health of 50: 50 + 1 x 0.125 = 50.125, then 50.25.
    // Both sums are exact in binary.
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
    // A second repairer shows that the mood is raised per start: 45 + 50 + 50 = 145.
    xEntity::eEntity* helper = Make("farmer", "red");
    auto second = Start(helper);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(Mood(shop), 145.0f) << "each start raises it by 50 (no bound enabled here)";
    // Leaving takes the peasant off the visitors at once, but the mood is touched only when no
    // repairer remains. The order of the two stops is therefore what this test is about.
    first->Deactivate();
    EXPECT_FLOAT_EQ(Mood(shop), 145.0f) << "a second repairer is still there";
    EXPECT_FALSE(Visits(shop, peasant));
    second->Deactivate();
    // The cap lowers 145 to 80; it does not take back the two raises, which would give 45.
    EXPECT_FLOAT_EQ(Mood(shop), 80.0f) << "nobody mends it any more";
    EXPECT_FLOAT_EQ(Game::Building::FromEntity(shop)->GetBrownie().Factor(), 1.0f);
}

TEST_F(RepairBuilding, TheTaskKeepsItsPointAndBuildingThroughASave) {
    SetMood(shop, 40.0f);
    Damage(shop, 50.0f);
    auto repair = Start(peasant);
    ASSERT_NE(repair, nullptr);
    RepairBuildingTask loaded;
    // The owner and the scorer are not taken from the saved text, so they are given before
    // loading.
    loaded.Init(peasant, nullptr, &scorer);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(*repair), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.Building(), shop);
    EXPECT_EQ(loaded.Index(), repair->Index());
    // The repair was saved on its way to the building, so the loaded one must resume with its own
    // walk.
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Walk());
}

}  // namespace
}  // namespace HeroTasksTest
