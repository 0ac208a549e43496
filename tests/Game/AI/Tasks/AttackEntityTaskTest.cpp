// The entity attack: the fight by order to the target's death, the black-out after a vain pursuit
// (and without the property), how it answers attacks, the cleric's single blow, the crazy unit's
// candidates, the stationary attack of a tower and the saved forms.
#include "Game/AI/Tasks/AttackEntityTask/AttackEntityTask.h"

#include <gtest/gtest.h>

#include "Game/AI/Tasks/FightFixture.h"
#include "Game/AI/BlackOut.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/StationaryAttackTask/StationaryAttackTask.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SdlRoundTrip.h"

namespace AttackTest {
namespace {

using namespace Game::AI;
using Game::Attacker;
using CandidateList = Task::CandidateList;

// Drives an attack by hand: Quant lets the attacker judge its target, and the following Update
// lets the task answer that judgement. Movement isn't simulated by the task, so the tests set
// position, facing and the state of the legs themselves.
class AttackEntityTaskTest : public FightFixture {
protected:
    // An order's attack (pursuits without limit) or a hero's own (limited) on the target.
    void Order(AttackEntityTask& task, xEntity::eEntity* unit, xEntity::eEntity* target, bool infinite = true) {
        // The order is owner, then parameters and target, then activation, since starting needs
        // both. The params and the proposal are locals that end with this call.
        task.Init(unit, nullptr, nullptr);
        const AttackEntityStaticParams params(false, infinite);
        const AttackEntitySuccess proposal(100.0f, "AttackEntityTask", PathInfo(target->Position(), -1, 2.0f), target);
        task.SetParams(&params, &proposal);
        task.Activate();
    }
    static Behaviour& BehaviourOf(xEntity::eEntity* unit) { return *Behaviour::Find(unit); }
};

TEST_F(AttackEntityTaskTest, AnOrderPursuesFacesAndFightsTheEnemyUntilItDiesThenLeavesAttackMode) {
    xEntity::eEntity* archer = Make("archer", "red");
    // At x = 40 the brute is out of the archer's reach; from x = 30, a distance of 10, only the
    // facing is left to stop the attack.
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    AttackEntityTask attack;
    Order(attack, archer, brute);
    EXPECT_TRUE(BehaviourOf(archer).IsAttackMode());
    EXPECT_EQ(BehaviourOf(archer).AttackTarget(), brute);
    ASSERT_TRUE(AttackerOf(archer).IsActive());
    // No quant has passed yet, so the attacker hasn't judged the distance and the task still has
    // no reason to pursue.
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    EXPECT_TRUE(attack.IsAttacking()) << "switched on, the attacker reads attacking";

    Quant();
    ASSERT_EQ(AttackerOf(archer).GetStatus(), Attacker::OutOfReach);
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    EXPECT_EQ(attack.GetCurrentTask(), &attack.Pursuit());
    EXPECT_TRUE(AttackerOf(archer).IsMoving());
    // False means a pursuit is still running; the same call gives true once the pursuit has ended.
    EXPECT_FALSE(attack.ResetPursueTask());
    EXPECT_EQ(Legs(archer).destination, Vec2(40.0f, 0.0f));
    EXPECT_FALSE(attack.Pursuit().LimitTimer().Running()) << "an order's pursuit has no limit";

    MoveTo(archer, 30.0f, 0.0f);
    // This state of the legs ends the pursuit at the next Update, and further down it ends the
    // turn in the same way.
    Legs(archer).state = 0x10;
    Quant();
    EXPECT_EQ(attack.Update(), TASK_WORKING) << "arrived: the attacker judges again";
    EXPECT_EQ(attack.GetCurrentTask(), nullptr);
    EXPECT_FALSE(AttackerOf(archer).IsMoving());
    EXPECT_TRUE(attack.ResetPursueTask());

    // The target lies towards positive x, so facing negative x puts it outside the attack angle
    // while it stays within reach.
    Face(archer, -1.0f, 0.0f);
    // Clears the state that ended the pursuit, so that the turn doesn't begin with its end already
    // signalled.
    Legs(archer).state = 0;
    Quant();
    ASSERT_EQ(AttackerOf(archer).GetStatus(), Attacker::OutOfAngle);
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    EXPECT_EQ(attack.GetCurrentTask(), &attack.Turn());
    EXPECT_EQ(Legs(archer).lookAt, Vec2(40.0f, 0.0f)) << "it turns to the target";
    Legs(archer).state = 0x10;
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    EXPECT_EQ(attack.GetCurrentTask(), nullptr);

    // Ending the turn task doesn't rotate the unit here; the test has to set the facing before the
    // attacker can judge it good.
    Face(archer, 1.0f, 0.0f);
    Quant();
    EXPECT_EQ(AttackerOf(archer).GetStatus(), Attacker::Attacking);
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    EXPECT_TRUE(attack.IsAttacking());

    Kill(brute);
    Quant();
    EXPECT_EQ(attack.Update(), TASK_DONE);
    EXPECT_TRUE(attack.CountsForMotive());
    // TASK_DONE is just the result of a step. After Deactivate the attacker must be off, attack
    // mode left and the target forgotten.
    attack.Deactivate();
    EXPECT_FALSE(AttackerOf(archer).IsActive());
    EXPECT_FALSE(BehaviourOf(archer).IsAttackMode());
    EXPECT_EQ(attack.Target(), nullptr);

    AttackEntityTask empty;
    // The task gets an owner but no parameters, hence no target.
    empty.Init(archer, nullptr, nullptr);
    EXPECT_EQ(empty.Update(), TASK_DONE) << "no target: done at the first step";
}

TEST_F(AttackEntityTaskTest, AVainPursuitHoldsASentryForItsBlackOutAndEndsAnArcherAtOnce) {
    struct Case {
        const char* kind;
        bool dazed;
    } cases[] = {{"sentry", true}, {"archer", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The first row moves the clock forward, so each row starts again from the same time.
        eQuantImpl::current = 1000;
        xEntity::eEntity* unit = Make(c.kind, "red");
        xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
        AttackEntityTask attack;
        // With the last argument false the pursuit gets a time limit, which this test needs to run
        // out.
        Order(attack, unit, brute, false);
        Quant();
        EXPECT_EQ(attack.Update(), TASK_WORKING);
        ASSERT_EQ(attack.GetCurrentTask(), &attack.Pursuit());
        // Jumps straight to the moment the limit falls due; the brute was never reached, so the
        // pursuit was in vain.
        eQuantImpl::current = attack.Pursuit().LimitTimer().Due();
        if (!c.dazed) {
            EXPECT_EQ(attack.Update(), TASK_DONE);
            continue;
        }
        EXPECT_EQ(attack.Update(), TASK_WORKING);
        EXPECT_EQ(attack.GetCurrentTask(), nullptr);
        // The timer holds the clock value at which the black-out ends, not a duration: 3000 after
        // the moment the pursuit gave up.
        EXPECT_EQ(attack.BlackOutTimer(), eQuantImpl::current + 3000u);
        // False hands the attack over to the behaviour, true means the task keeps to what it is
        // doing. A null attacker gives true even during the black-out.
        EXPECT_FALSE(attack.ReactToAttack(brute)) << "dazed, it lets its behaviour react";
        EXPECT_TRUE(attack.ReactToAttack(nullptr));
        // Checks the edge: at 2999 the unit still waits, at 3000 the task is done and the timer is
        // back to 0.
        eQuantImpl::current += 2999;
        EXPECT_EQ(attack.Update(), TASK_WORKING);
        EXPECT_EQ(attack.GetCurrentTask(), nullptr) << "no new pursuit while dazed";
        eQuantImpl::current += 1;
        EXPECT_EQ(attack.Update(), TASK_DONE);
        EXPECT_EQ(attack.BlackOutTimer(), 0u);
    }
    // Find gives the archer a time of 1, yet its attack above ended without any wait. The time
    // alone therefore doesn't tell whether a unit has a black-out of its own.
    EXPECT_EQ(Game::BlackOut::Find(Make("archer", "red")).time, 1.0f) << "the shared default stands for a unit without one";
}

TEST_F(AttackEntityTaskTest, AnArmedAttackerDrawsAUnitAwayFromAHarmlessTargetOnly) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* armed = Make("brute", "blue", Vec3(5.0f, 0.0f, 0.0f));
    xEntity::eEntity* harmless = Make("healer", "blue", Vec3(8.0f, 0.0f, 0.0f));
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(20.0f, 0.0f, 0.0f));
    AttackEntityTask attack;
    EXPECT_FALSE(attack.ReactToAttack(armed)) << "no target: the behaviour reacts";
    Order(attack, archer, armed);
    EXPECT_TRUE(attack.ReactToAttack(armed)) << "the target itself";
    // Both conditions are needed for a change of target: the present target must be harmless and
    // the attacker armed. Here the target is armed, so it is kept.
    EXPECT_TRUE(attack.ReactToAttack(harmless)) << "an armed target is kept";
    // The first attack is ended before the same task object is given the keep as its new target.
    attack.Deactivate();
    Order(attack, archer, keep);
    EXPECT_FALSE(attack.ReactToAttack(armed)) << "a building does not fight back: the armed enemy is answered";
    // The target is harmless now, but so is the healer, so there is nothing to gain by switching.
    EXPECT_TRUE(attack.ReactToAttack(harmless));
    EXPECT_TRUE(attack.ReactToAttack(Make("villager", "blue"))) << "an attacker without actions";
}

TEST_F(AttackEntityTaskTest, AClericStopsAfterItsFirstActionAndACrazyUnitPicksOnlyWhatItCanHitOnItsOwnSide) {
    xEntity::eEntity* cleric = Make("cleric", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(3.0f, 0.0f, 0.0f));
    AttackEntityTask attack;
    Order(attack, cleric, brute);
    EXPECT_EQ(attack.Update(), TASK_WORKING);
    // The test sends the notification itself rather than playing an action to its end. For a
    // cleric that one notice finishes the attack, though the brute is still alive.
    xEntity::eNotify ended(Behaviour::NC_ACTION_ENDED);
    attack.OnNotify(ended);
    EXPECT_TRUE(attack.IsFinish());
    EXPECT_EQ(attack.Update(), TASK_DONE);
    attack.Deactivate();

    xEntity::eEntity* sentry = Make("sentry", "red");
    xEntity::eEntity* fellow = Make("brute", "red", Vec3(4.0f, 0.0f, 0.0f));
    // Has to come before candidates are collected, which are taken from what the sentry sees. The
    // brute of the cleric's part is still standing and is the enemy it finds.
    LookAround(sentry);
    AttackEntityTask own;
    own.Init(sentry, nullptr, nullptr);
    CandidateList candidates;
    const AttackEntityStaticParams sane(false, false);
    own.CollectCandidates(&sane, candidates);
    EXPECT_EQ(candidates, CandidateList{brute}) << "the enemies it sees";
    // Emptied so that the brute from the first search can't stand in the result of the second.
    candidates.clear();
    const AttackEntityStaticParams crazy(true, false);
    own.CollectCandidates(&crazy, candidates);
    EXPECT_TRUE(candidates.empty()) << "its shot reaches no fellow, so no fellow is a candidate";
    (void)fellow;
}

TEST_F(AttackEntityTaskTest, ATowerFailsOnceItsTargetIsOutOfRangeAndSavesItsBaseUnderTask) {
    xEntity::eEntity* tower = Make("sentry", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    LookAround(tower);
    StationaryAttackTask stationary;
    stationary.Init(tower, nullptr, nullptr);
    ASSERT_TRUE(Task::ProposeAndApply(stationary, nullptr));
    EXPECT_EQ(stationary.Target(), brute);
    // Read after the proposal was applied, so the comparison covers activation alone.
    const int searches = Legs(tower).searches;
    stationary.Activate();
    EXPECT_EQ(Legs(tower).searches, searches) << "no path is asked for";
    Quant();
    EXPECT_EQ(stationary.Update(), TASK_WORKING);

    // The cast to the base makes the helper work on Task, the type the save and load functions are
    // passed for.
    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(stationary), SaveTask);
    // Position 0 means the text opens with the task block, and the next check makes sure the base
    // block isn't written under its usual name as well.
    EXPECT_EQ(text.find("{task"), 0u) << text;
    EXPECT_EQ(text.find("{base"), std::string::npos);
    StationaryAttackTask loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(stationary), static_cast<Task&>(loaded), SaveTask, LoadTask));
    EXPECT_TRUE(loaded.IsActive());
    // The loaded task must find the same living entity again, not just an equal description of it.
    EXPECT_EQ(loaded.Target(), brute);

    // From x = 10 to x = 60 the brute leaves the tower's range. An entity attack would answer that
    // with a pursuit, while this task fails.
    const Vec3 away(60.0f, 0.0f, 0.0f);
    brute->SetPlacement(&away, nullptr);
    Quant();
    EXPECT_EQ(stationary.Update(), TASK_FAILED) << "it neither moves nor turns";
    stationary.Deactivate();
    EXPECT_FALSE(AttackerOf(tower).IsActive());
}

TEST_F(AttackEntityTaskTest, AnAttackSavedMidFightComesBackWithItsPursuitAndBlackOut) {
    eQuantImpl::current = 1000;
    xEntity::eEntity* sentry = Make("sentry", "red");
    xEntity::eEntity* brute = Make("brute", "blue", Vec3(40.0f, 0.0f, 0.0f));
    AttackEntityTask attack;
    Order(attack, sentry, brute);
    // One quant and one Update bring the attack into its pursuit, so the save is made with a
    // subtask running.
    Quant();
    attack.Update();
    ASSERT_EQ(attack.GetCurrentTask(), &attack.Pursuit());
    const std::string text = TestSupport::SdlStoreText(static_cast<Task&>(attack), SaveTask);
    EXPECT_NE(text.find("{pursuetask"), std::string::npos) << text;
    AttackEntityTask loaded;
    loaded.Init(sentry, nullptr, nullptr);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(static_cast<Task&>(attack), static_cast<Task&>(loaded), SaveTask, LoadTask));
    // The current task must be the loaded attack's own pursuit; a pointer to the saved attack's
    // pursuit would fail here.
    EXPECT_EQ(loaded.GetCurrentTask(), &loaded.Pursuit());
    EXPECT_EQ(loaded.Target(), brute);
    EXPECT_TRUE(loaded.Params().isInfinity);
    EXPECT_FALSE(loaded.ResetPursueTask());

    xDebug::eCapture reports;
    AttackEntityTask old;
    // The fields are given as text to check their reading one by one. The target is an id that no
    // entity here has.
    auto reader = xIo::xSdl::eReader::FromText("{point 1.0 2.0 0.0} {pursuedistance 4.5} {isstart true} {level 2} {index 1} "
                                               "{target 0x0999} {timer 2.5}",
                                               "@/saves/test.sav");
    old.Load(reader);
    EXPECT_EQ(old.Info().point, Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(old.Info().distance, 4.5f);
    // The saved timer is the time left in seconds and is turned into a clock value: 2.5 becomes
    // 2500 added to the present time.
    EXPECT_EQ(old.BlackOutTimer(), eQuantImpl::current + 2500u);
    // A target that can't be found costs one warning and doesn't break off the load, as the fields
    // checked above were still read.
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].text, "Target entity not found!");
}

}  // namespace
}  // namespace AttackTest
