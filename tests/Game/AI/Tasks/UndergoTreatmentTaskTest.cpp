// The treatment: candidates only at 80 per cent of the health or less, healed to 95 per cent on
// the way it ends without going in, inside until the rest is delivered (at once without a rest),
// when an attack is ignored, and a stay saved after the delivery that ends at the next poll.
#include "Game/AI/Tasks/UndergoTreatmentTask/UndergoTreatmentTask.h"

#include <gtest/gtest.h>

#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/RefugeFixture.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

class UndergoTreatment : public Refuge {
protected:
    void SetUp() override {
        Refuge::SetUp();
        hero = Make("walker", "red");
        inn = Inn();
    }
    // Gives back a null pointer when the proposal is not accepted, so callers check the result.
    // They lower the health first, because above 80 per cent there is no candidate to propose.
    std::unique_ptr<UndergoTreatmentTask> Start() {
        auto treatment = TaskOf<UndergoTreatmentTask>(hero);
        if (!StartProposed(*treatment)) return nullptr;
        return treatment;
    }
    // Reports the arrival by hand, then steps the task until the inn counts the hero as inside.
    // The result is the number of steps, or -1 when they run out, so callers ask for more than 0.
    int WalkIn(Task& task) {
        Arrive(hero);
        return StepsUntil(task, [&] { return Inside(inn, hero); });
    }
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* inn = nullptr;
};

TEST_F(UndergoTreatment, IsRegisteredWithItsPictureAndTakesCandidatesScoringZero) {
    EXPECT_TRUE(TaskRegistry::IsRegistered("UndergoTreatmentTask"));
    UndergoTreatmentTask treatment;
    EXPECT_EQ(treatment.GetImageKey(), "IMG_UndergoTreatmentTask");
    EXPECT_EQ(treatment.GetTextKey(), "#ai_UndergoTreatmentTask");
    EXPECT_FALSE(treatment.RequiresPositiveScore());
}

TEST_F(UndergoTreatment, OnlyAUnitAtMostEightyPerCentHealthyHasCandidates) {
    auto treatment = TaskOf<UndergoTreatmentTask>(hero);
    // 80 is still accepted and 81 is not, so the limit is inclusive; 10 and 100 check the rule far
    // away from it.
    for (const auto& [health, count] : {std::pair{80.0f, 1u}, std::pair{81.0f, 0u}, std::pair{10.0f, 1u}, std::pair{100.0f, 0u}}) {
        SetHealth(hero, health);
        Task::CandidateList candidates;
        treatment->CollectCandidates(nullptr, candidates);
        EXPECT_EQ(candidates.size(), count) << health;
    }
    // A building the refuge would refuse is refused here too.
    SetHealth(hero, 50.0f);
    Inn("inn", "blue");
    Task::CandidateList candidates;
    treatment->CollectCandidates(nullptr, candidates);
    EXPECT_EQ(candidates, Task::CandidateList{inn});
}

TEST_F(UndergoTreatment, AUnitHealedToNinetyFivePerCentOnItsWayEndsWithoutGoingIn) {
    SetHealth(hero, 60.0f);
    auto treatment = Start();
    ASSERT_NE(treatment, nullptr);
    EXPECT_EQ(treatment->Update(), TASK_WORKING);
    // 94 is one below the limit and keeps the task walking; at 95 the next update ends it, while
    // the inn still does not hold the hero.
    SetHealth(hero, 94.0f);
    EXPECT_EQ(treatment->Update(), TASK_WORKING);
    SetHealth(hero, 95.0f);
    EXPECT_EQ(treatment->Update(), TASK_DONE);
    EXPECT_FALSE(Inside(inn, hero));
    EXPECT_EQ(Purse(hero), 200.0f) << "nothing bought";
}

TEST_F(UndergoTreatment, InsideTheUnitStaysUntilTheRestIsDeliveredWhateverItsHealth) {
    SetHealth(hero, 40.0f);
    auto treatment = Start();
    ASSERT_GT(WalkIn(*treatment), 0);
    // The rest is paid for on going in: 50 of the 200 in the purse are gone before anything is
    // delivered.
    EXPECT_EQ(Purse(hero), 150.0f);
    EXPECT_EQ(TaxPurse(hero), 0.0f);
    EXPECT_EQ(Till(inn), 80.0f);
    SetHealth(hero, 100.0f);
    // Forty steps without leaving give -1. Full health ends the task on the way, but once inside
    // the hero waits for the delivery.
    EXPECT_EQ(StepsUntil(*treatment, [&] { return !Inside(inn, hero); }, 40), -1) << "healed, but not served";
    EXPECT_EQ(treatment->GetStatus(), TASK_WORKING) << "no early end inside";
    Delivered(*treatment);
    EXPECT_EQ(StepsUntil(*treatment, [&] { return !Inside(inn, hero); }), 1);
    EXPECT_EQ(StepsUntil(*treatment, [&] { return treatment->GetStatus() == TASK_DONE; }), 8);
    // A flag left set would let the next visit out on its first step, as the loaded stay below
    // shows.
    EXPECT_FALSE(treatment->Movement().isComplete) << "cleared for the next visit";
}

TEST_F(UndergoTreatment, AUnitThatBuysNoRestComesOutAtOnce) {
    SetHealth(hero, 40.0f);
    auto treatment = Start();
    // 500 is more than the 200 in the purse, so going in succeeds but the purchase does not, and
    // there is no delivery to wait for.
    Inn("inn", "red", 500.0f);  // the price rises while the unit walks
    ASSERT_GT(WalkIn(*treatment), 0);
    EXPECT_EQ(Purse(hero), 200.0f);
    EXPECT_EQ(StepsUntil(*treatment, [&] { return !Inside(inn, hero); }), 1);
}

TEST_F(UndergoTreatment, AnAttackerIsFoughtFromHalfTheHealthAndTheRestQuestionIsAnsweredHealNotRest) {
    auto treatment = TaskOf<UndergoTreatmentTask>(hero);
    xEntity::eEntity* enemy = Make("rogue", "blue");
    // True means that the attack is ignored: at 50 the hero fights back, at 49 it keeps to the
    // treatment. The 49 still holds for the null attacker below.
    for (const auto& [health, ignored] : {std::pair{50.0f, false}, std::pair{49.0f, true}}) {
        SetHealth(hero, health);
        EXPECT_EQ(treatment->ReactToAttack(enemy), ignored) << health;
    }
    EXPECT_TRUE(treatment->ReactToAttack(nullptr));
    Game::Trading::RestQueryNotify query;
    treatment->OnNotify(query);
    EXPECT_TRUE(query.heal);
    EXPECT_FALSE(query.rest);
}

TEST_F(UndergoTreatment, AStaySavedAfterTheDeliveryEndsAtTheNextPoll) {
    SetHealth(hero, 40.0f);
    auto treatment = Start();
    ASSERT_GT(WalkIn(*treatment), 0);
    Delivered(*treatment);
    std::string text;
    auto loaded = TaskOf<UndergoTreatmentTask>(hero);
    ASSERT_TRUE(TestSupport::SdlStoreLoadStore(*treatment, *loaded, &SaveTask, &LoadTask, &text));
    EXPECT_NE(text.find("{purchasemovement"), std::string::npos) << text;
    EXPECT_NE(text.find("{complit}"), std::string::npos) << text;
    EXPECT_TRUE(loaded->Movement().isComplete);
    EXPECT_EQ(StepsUntil(*loaded, [&] { return !Inside(inn, hero); }), 1);
    // Saves of earlier versions carry the rest's id, which is passed over.
    UndergoTreatmentMovement older;
    // The unknown block with its nested content must be skipped whole, and the flag after it must
    // still be read.
    auto reader = xIo::xSdl::eReader::FromText("{id_rest {x 1}} {complit}", "<treatment>");
    older.Load(reader);
    EXPECT_TRUE(older.isComplete);
}

}  // namespace
}  // namespace HeroTasksTest
