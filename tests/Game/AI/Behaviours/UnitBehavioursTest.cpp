// The small behaviours: a guard patrols while its home stands, heads for a castle without it and
// leaves the game without either; a guard tower shoots only while alive and finished, drops its
// task on the next quant otherwise and waits 0.8 s at a time; a hero monster wakes on an attack
// without an attacker; orders to guards, towers and lair monsters find no task; a unit with
// nothing to relax with works instead.
#include <gtest/gtest.h>

#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Behaviours/GuardBehaviour.h"
#include "Game/AI/Behaviours/GuardTowerBehaviour.h"
#include "Game/AI/Behaviours/HeroMonsterBehaviour.h"
#include "Game/AI/Behaviours/SecurityGuardMonsterBehaviour.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/AI/Tasks/GoSafetyBuildingTask/GoSafetyBuildingTask.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/SleepTask.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "Game/AI/Tasks/WaitingTask.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/StatBlock.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

class UnitBehaviours : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        // Assigning replaces the whole list of codes the log is to keep, so nothing set by an
        // earlier test carries over. It is set before a unit is made, and Left depends on the
        // leave code being in it.
        WorldModelTest::NotifyLog::Codes() = {Behaviour::NC_LEAVE_GAME, Behaviour::NC_DIE_AT_ONCE};
        // A tower without a row of its own in the table: it shoots as far as the neutral record says.
        Define("bastion", R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
            {extenders {"building"} {"home"} {"entitynationality"} {"ideath.testdeath"} {"entityclasses" "building" "tower_guard"}
                       {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"attacker"}
                       {"actionmanager" {actions {action {name "shot"}}}}
                       {"zqsensor" {viewradius 30.0} {visors {"EnemyVisor"}}} {"behaviour.guardtowerbehaviour"}})");
        Define("lurker", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"behaviour.securityguardmonsterbehaviour"} {"mana" {value_new {max 100.0} {current 50.0}}} {"notify_log"}
                          {"health" {value_new {max 100.0} {current 100.0}}} {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
        // Unlike the lurker, the ogre has a path mover: the sleep test needs one to decide whether
        // an attacker can be reached.
        Define("ogre", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"behaviour.heromonsterbehaviour"} {"mover.pathmover" {pathprofile "half"}} {"mana" {value_new {max 100.0} {current 50.0}}} {"notify_log"}
                          {"health" {value_new {max 100.0} {current 100.0}}} {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
    }
    // Only for units whose definition lists notify_log, as the log found is used directly. The
    // lurker and the ogre carry one; the bastion does not, so a tower cannot be asked this way.
    static const std::vector<unsigned>& Notified(xEntity::eEntity* unit) {
        return Game::FindExtender<WorldModelTest::NotifyLog>(unit)->codes;
    }
    static bool Left(xEntity::eEntity* unit) {
        for (unsigned code : Notified(unit))
            if (code == Behaviour::NC_LEAVE_GAME) return true;
        return false;
    }
};

TEST_F(UnitBehaviours, EachKindIsAnExtenderOfItsTypeName) {
    // Pairs of definition name and expected type name. The extender name must be the type name
    // behind "behaviour.", which is how definitions refer to it: the ogre's "heromonsterbehaviour"
    // is listed there as "behaviour.heromonsterbehaviour".
    const std::pair<const char*, const char*> kinds[] = {{"watchman", "guardbehaviour"},  {"lurker", "securityguardmonsterbehaviour"},
                                                         {"ogre", "heromonsterbehaviour"}, {"farmer", "peasantbehaviour"},
                                                         {"taxer", "taxerbehaviour"},      {"caravan", "caravanbehaviour"}};
    for (const auto& [kind, type] : kinds) {
        const Behaviour* behaviour = Behaviour::Find(Make(kind, "red"));
        ASSERT_NE(behaviour, nullptr) << kind;
        EXPECT_STREQ(behaviour->TypeName(), type);
        EXPECT_EQ(std::string(behaviour->ExtenderName()), std::string("behaviour.") + type);
    }
    EXPECT_STREQ(Behaviour::Find(Place("bastion", "red"))->TypeName(), "guardtowerbehaviour");
}

TEST_F(UnitBehaviours, AGuardPatrolsWhileItsHomeStandsAndHeadsForACastleWithoutIt) {
    xEntity::eEntity* barracks = Place("shop", "red", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* guard = Worker("watchman", barracks);
    BehaviourOf(guard).ChooseWorkTask(nullptr);
    EXPECT_EQ(CurrentId(guard), PatrolTask::TYPE_NAME);
    // Clears the patrol, so that the task read after the second choice can only come from that
    // choice. The castle is placed after the first choice, which therefore shows the home alone is
    // enough to patrol.
    BehaviourOf(guard).ResetTask();
    Kill(barracks);
    xEntity::eEntity* keep = Place("citadel", "red", Vec3(30.0f, 0.0f, 0.0f));
    BehaviourOf(guard).ChooseWorkTask(nullptr);
    ASSERT_EQ(CurrentId(guard), GoSafetyBuildingTask::TYPE_NAME);
    // The cast relies on the task id asserted just above. The shelter must be the new castle and
    // not the dead barracks, which is still the guard's former home.
    EXPECT_EQ(static_cast<const GoSafetyBuildingTask*>(Current(guard))->Use().Building(), keep);
    EXPECT_FALSE(Left(guard));
}

TEST_F(UnitBehaviours, AGuardWithNeitherHomeNorCastleLeavesTheGame) {
    xEntity::eEntity* guard = Worker("watchman", nullptr);
    BehaviourOf(guard).ChooseWorkTask(nullptr);
    // Both halves matter: the notice says the guard left, and the empty task says it did not pick
    // up a patrol or a shelter as well.
    EXPECT_EQ(Current(guard), nullptr);
    EXPECT_TRUE(Left(guard));
}

TEST_F(UnitBehaviours, OrdersToGuardsTowersAndLairMonstersFindNoTask) {
    xEntity::eEntity* units[] = {Worker("watchman", nullptr), Place("bastion", "red", Vec3(20.0f, 0.0f, 0.0f)), Make("lurker", "red")};
    for (xEntity::eEntity* unit : units) {
        SCOPED_TRACE(xEntity::Name(unit));
        // Four task names are tried on three units, twelve lookups in all. PatrolTask is among
        // them although guards and lair monsters do patrol by their own work choice: asked for
        // under GOLEM, even that one is not found.
        for (const char* name : {"WaypointTimidTask", "AttackEntityTask", "GoSafetyBuildingTask", "PatrolTask"})
            EXPECT_EQ(BehaviourOf(unit).FindTask(Behaviour::GOLEM, TaskRegistry::GetIdByName(name)), nullptr) << name;
    }
}

TEST_F(UnitBehaviours, ALairMonsterAlwaysPatrols) {
    // Made without a home and with no castle placed, the state in which a guard would leave the
    // game. The lair monster's choice does not depend on either.
    xEntity::eEntity* lurker = Make("lurker", "red");
    BehaviourOf(lurker).ChooseWorkTask(nullptr);
    EXPECT_EQ(CurrentId(lurker), PatrolTask::TYPE_NAME);
}

TEST_F(UnitBehaviours, ATowerSeesAsFarAsItShootsAndWaitsWithNothingInRange) {
    xEntity::eEntity* tower = Place("bastion", "red", Vec3(20.0f, 0.0f, 0.0f));
    const float range = Game::RPGModule::Find(tower)->Record().distance.dstDe;
    // Guards the next check: if the record's range happened to equal the 30.0 written in the
    // definition, a sensor left at its own radius would pass too.
    ASSERT_NE(range, 30.0f) << "the definition's radius is replaced";
    EXPECT_FLOAT_EQ(Vision::Sensor::Find(tower)->GetViewRadius(), range);
    auto& behaviour = static_cast<GuardTowerBehaviour&>(BehaviourOf(tower));
    Quant(1, 1);
    EXPECT_TRUE(behaviour.IsActive());
    // The quant above may already have given the tower a task, so the slot is emptied before the
    // choice is made by hand.
    behaviour.ResetTask();
    behaviour.ChooseWorkTask(nullptr);
    ASSERT_EQ(CurrentId(tower), WaitingTask::TYPE_NAME);
    EXPECT_FLOAT_EQ(static_cast<const WaitingTask*>(Current(tower))->Params().standTime, GuardTowerBehaviour::WAIT_SECONDS);
}

TEST_F(UnitBehaviours, ATowerUnderConstructionOrDeadDropsItsTaskOnTheNextQuantAndNeverAttacks) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "dead" : "under construction");
        xEntity::eEntity* tower = Place("bastion", "red", Vec3(20.0f, 0.0f, 0.0f));
        // A blue archer stands 4 units from the red tower (24 - 20), so an enemy is close by when
        // the tower is later asked to choose.
        Make("archer", "blue", Vec3(24.0f, 0.0f, 0.0f));
        auto& behaviour = static_cast<GuardTowerBehaviour&>(BehaviourOf(tower));
        // Five seconds rather than the tower's usual 0.8, so that the task disappearing points to
        // the tower's state and not to a wait that ran out. The parameters are passed by address
        // and stay in scope for the whole pass.
        const WaitingStaticParams wait(5.0f);
        Task* waiting = behaviour.FindTask(Behaviour::EVERYDAY, WaitingTask::TYPE_NAME);
        waiting->SetParams(&wait, nullptr);
        behaviour.SetCurrentTaskIfAlive(waiting);
        if (dies) {
            Kill(tower);
        } else {
            // Under construction here means health down to 10 of 100 with an upgrade begun.
            SetHealth(tower, 10.0f);
            Game::Building::FromEntity(tower)->StartUpgrade(0);
        }
        Quant(1, 1);
        EXPECT_FALSE(behaviour.IsActive());
        EXPECT_EQ(Current(tower), nullptr);
        behaviour.ChooseWorkTask(nullptr);
        // Only the attack is ruled out. Another task, or none, would pass, since the point is that
        // a tower in this state does not shoot.
        EXPECT_NE(CurrentId(tower), TaskRegistry::GetIdByName("StationaryAttackTask"));
    }
}

TEST_F(UnitBehaviours, ASleepingHeroMonsterWakesOnAnAttackWithoutAttacker) {
    xEntity::eEntity* ogre = Make("ogre", "blue");
    auto& behaviour = static_cast<HeroMonsterBehaviour&>(BehaviourOf(ogre));
    // The behaviour is its own target manager. Casting through HeroMonsterTargetManager picks the
    // matching base part of the object, whose address may differ from that of the behaviour
    // itself.
    EXPECT_EQ(behaviour.GetTargetManager(), static_cast<TargetManager*>(static_cast<HeroMonsterTargetManager*>(&behaviour)));
    behaviour.ChooseRelaxationTask(nullptr);
    ASSERT_EQ(CurrentId(ogre), SleepTask::TYPE_NAME);
    // Without an attacker there is nothing to fight, so waking just ends the sleep and leaves the
    // slot empty. The second call covers the same attack on an ogre already awake.
    behaviour.OnAttacked(nullptr);
    EXPECT_EQ(Current(ogre), nullptr) << "awake";
    behaviour.OnAttacked(nullptr);
    EXPECT_EQ(Current(ogre), nullptr) << "nothing else happens";
    // An attacker it cannot reach leaves it asleep.
    behaviour.ChooseRelaxationTask(nullptr);
    // A static switch, not a property of this ogre's mover, so it is turned off only after the
    // earlier checks and just before the attack that needs it.
    AttackTest::PathMover::pathExists = false;
    behaviour.OnAttacked(Make("archer", "red", Vec3(60.0f, 0.0f, 0.0f)));
    EXPECT_EQ(CurrentId(ogre), SleepTask::TYPE_NAME);
}

TEST_F(UnitBehaviours, AHeroMonsterWithNothingToBuffOrAttackHunts) {
    xEntity::eEntity* ogre = Make("ogre", "blue");
    // This test places no other unit or building, which leaves hunting as the fallback of the work
    // choice.
    BehaviourOf(ogre).ChooseWorkTask(nullptr);
    EXPECT_EQ(CurrentId(ogre), TaskRegistry::GetIdByName("HuntingTask"));
}

}  // namespace
}  // namespace HeroTasksTest
