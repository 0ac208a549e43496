// The heal and the buff: who is a candidate (95 % of health, not 96; the healer itself without a
// path query; never a building), the heal's pursuit to its action's distance that a timeout does
// not end, the end after one heal action, the buff of the unit itself and both saved forms.
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"

#include <gtest/gtest.h>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/PathsFinder/PathsFinder.h"
#include "Game/AI/Tasks/BuffEntityTask/BuffEntityTask.h"
#include "Game/AI/Tasks/FightFixture.h"
#include "Game/EntityExtenders/Health.h"
#include "engine/core/QuantClock.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;
using Game::Attacker;

class HealBuffTaskTest : public FightFixture {
protected:
    // Sets the health to a value and does not subtract an amount, so the same helper also restores
    // a unit by passing 100.
    static void Hurt(xEntity::eEntity* entity, float health) { Game::FindExtender<Game::Health>(entity)->SetValue(health); }
};

TEST_F(HealBuffTaskTest, AHealerTakesUnitsAtOrBelow95PercentItselfWithoutAPathAndNeverABuilding) {
    xEntity::eEntity* cleric = Make("cleric", "red");
    xEntity::eEntity* at95 = Make("brute", "red", Vec3(5.0f, 0.0f, 0.0f));
    xEntity::eEntity* at96 = Make("brute", "red", Vec3(6.0f, 0.0f, 0.0f));
    xEntity::eEntity* keep = Place("keep", "red", Vec3(8.0f, 0.0f, 0.0f));
    Hurt(at95, 95.0f);
    Hurt(at96, 96.0f);
    // With 10 health the keep would be the most urgent patient if buildings counted, so its
    // absence from the list is due to its being a building.
    Hurt(keep, 10.0f);
    LookAround(cleric);
    HealEntityTask heal;
    heal.Init(cleric, nullptr, nullptr);
    Task::CandidateList candidates;
    heal.CollectCandidates(nullptr, candidates);
    EXPECT_EQ(candidates, Task::CandidateList{at95});

    // The cleric now qualifies for its own list beside the brute at 95, which makes two
    // candidates.
    Hurt(cleric, 40.0f);
    candidates.clear();
    heal.CollectCandidates(nullptr, candidates);
    EXPECT_EQ(candidates.size(), 2u);
    // The count of path searches is noted before the proposal and compared after it; an unchanged
    // count shows that healing itself asked for no path.
    const int searches = Legs(cleric).searches;
    PathsFinder finder(cleric);
    std::unique_ptr<Success> self = heal.MakeProposal(finder, 7.0f, cleric);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(dynamic_cast<HealEntitySuccess&>(*self).target.Get(), cleric);
    EXPECT_EQ(self->taskId, "HealEntityTask");
    EXPECT_EQ(Legs(cleric).searches, searches) << "no path query for itself";

    HealEntityTask byArcher;
    byArcher.Init(Make("archer", "red"), nullptr, nullptr);
    candidates.clear();
    byArcher.CollectCandidates(nullptr, candidates);
    EXPECT_TRUE(candidates.empty()) << "only clerics and priests heal";

    // The second argument is the limit in percent. The brute at 95 is above a limit of 94.9 and so
    // not wounded, while the list above took it at 95: the limit itself still counts as wounded.
    EXPECT_FALSE(HealEntityTask::IsWounded(at95, 94.9f));
    // A maximum of 0 would leave no meaningful percentage, so this case needs its own answer.
    Game::FindExtender<Game::Health>(at96)->SetMax(0.0f);
    EXPECT_FALSE(HealEntityTask::IsWounded(at96, 95.0f)) << "a maximum of 0 counts as full health";
}

TEST_F(HealBuffTaskTest, AHealPursuesToItsActionsDistanceOutlastsATimeoutAndEndsAfterOneHealAction) {
    eQuantImpl::current = 1000;
    xEntity::eEntity* cleric = Make("cleric", "red");
    xEntity::eEntity* hurt = Make("brute", "red", Vec3(20.0f, 0.0f, 0.0f));
    Hurt(hurt, 50.0f);
    HealEntityTask heal;
    heal.Init(cleric, nullptr, nullptr);
    // The target is given by a ready proposal, so neither candidates nor a path decide whom the
    // cleric heals.
    const HealEntitySuccess proposal(1.0f, "HealEntityTask", hurt);
    heal.SetParams(nullptr, &proposal);
    heal.Activate();
    EXPECT_EQ(AttackerOf(cleric).GetAlignment(), Attacker::HELP);
    // The attacker needs this step to judge the target. Only after it reports the target out of
    // reach, 20 away against a reach of 6, does the next Update start the pursuit.
    Quant();
    ASSERT_EQ(AttackerOf(cleric).GetStatus(), Attacker::OutOfReach);
    EXPECT_EQ(heal.Update(), TASK_WORKING);
    ASSERT_EQ(heal.GetCurrentTask(), &heal.Pursuit());
    EXPECT_EQ(heal.Pursuit().Info().distance, 6.0f) << "the cleric's dstDa";
    EXPECT_TRUE(heal.Pursuit().LimitTimer().Running());

    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(heal), SaveTask);
    EXPECT_NE(text.find("{pursuetask"), std::string::npos) << text;
    HealEntityTask loaded;
    // The loading task is first tied to the same cleric; the target and the running pursuit must
    // then come from the saved text.
    loaded.Init(cleric, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(heal), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.Target(), hurt);
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Pursuit());

    // Jumps to the exact moment at which the pursuit's time is up. The task keeps working, so a
    // timeout of the walk is not taken for the end of the healing.
    eQuantImpl::current = heal.Pursuit().LimitTimer().Due();
    EXPECT_EQ(heal.Update(), TASK_WORKING) << "a pursuit out of time does not end the healing";
    // The end of the action is reported by hand, with the brute still at 50 health. The task ends
    // on the report and does not wait for the target to be whole.
    xEntity::eNotify ended(Behaviour::NC_ACTION_ENDED);
    heal.OnNotify(ended);
    EXPECT_EQ(heal.Update(), TASK_DONE) << "one heal action, the target still hurt";
    EXPECT_FALSE(heal.CountsForMotive());
    heal.Deactivate();
    EXPECT_FALSE(AttackerOf(cleric).IsActive());
    EXPECT_TRUE(heal.ReactToAttack(hurt));

    // The same task is started a second time with the same proposal. The target is whole before
    // the start, so the first Update already ends it, without any heal action.
    heal.SetParams(nullptr, &proposal);
    Hurt(hurt, 100.0f);
    heal.Activate();
    EXPECT_EQ(heal.Update(), TASK_DONE) << "back to full health";
}

TEST_F(HealBuffTaskTest, AUnitBuffsItselfWithoutAPathAndTheBuffIsSavedWithItsInfo) {
    xEntity::eEntity* archer = Make("sentry", "red", Vec3(3.0f, 4.0f, 0.0f));
    xEntity::eEntity* friendUnit = Make("brute", "red", Vec3(10.0f, 4.0f, 0.0f));
    BuffEntityTask buff;
    buff.Init(archer, nullptr, nullptr);
    Task::CandidateList candidates;
    LookAround(archer);
    buff.CollectCandidates(nullptr, candidates);
    EXPECT_TRUE(candidates.empty()) << "no buff action, no candidate";
    const int searches = Legs(archer).searches;
    PathsFinder finder(archer);
    // A negative score does not prevent the proposal, just as the missing buff action does not:
    // for the unit itself there is no distance to cover.
    std::unique_ptr<Success> self = buff.MakeProposal(finder, -3.0f, archer);
    ASSERT_NE(self, nullptr);
    // The point to cast at is the unit's own position at the time of the proposal.
    EXPECT_EQ(dynamic_cast<BuffEntitySuccess&>(*self).info.point, Vec3(3.0f, 4.0f, 0.0f));
    EXPECT_EQ(Legs(archer).searches, searches);
    EXPECT_EQ(buff.MakeProposal(finder, -3.0f, friendUnit), nullptr) << "no buff action to reach it with";

    BuffEntityStaticParams params;
    params.isInfinity = true;
    buff.SetParams(&params, self.get());
    buff.Activate();
    EXPECT_EQ(AttackerOf(archer).GetAlignment(), Attacker::BUFF);
    // Target and point are checked on a second task, so they can have come from the saved text
    // alone.
    BuffEntityTask loaded;
    loaded.Init(archer, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(buff), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_EQ(loaded.Target(), archer);
    EXPECT_EQ(loaded.Info().point, Vec3(3.0f, 4.0f, 0.0f));
    Quant();
    // The infinite setting does not keep the task alive when the attacker has no action to cast.
    EXPECT_EQ(buff.Update(), TASK_DONE) << "the attacker finds nothing to cast";
    buff.Deactivate();
    EXPECT_FALSE(AttackerOf(archer).IsActive());
}

}  // namespace
}  // namespace AttackTest
