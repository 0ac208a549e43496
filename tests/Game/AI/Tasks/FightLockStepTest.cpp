// Two loopback peers of the combat level run a patrol and a heal: a user action brings in a red
// guard post with a patrolling guard (its circuits drawn from the synchronised generator, about
// half of them reversed by another draw) and a blue bowman near its circuit, and another brings in
// a hurt red priest that heals itself. The peers stay byte-identical with equal draw counters; the
// guard fought and the priest healed.
#include <gtest/gtest.h>

#include <memory>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/GuardTask/GuardTask.h"
#include "Game/AI/Tasks/HealEntityTask/HealEntityTask.h"
#include "Game/AI/Vision/VisorFactory.h"
#include "Game/AI/Vision/Sensor.h"

#include "Game/EntityExtenders/GuardPoint.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/Unit.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/AI/Tasks/CombatLevelFixture.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::AI;

// Runs a patrol with a fight and a self-heal on two peers in lock step, and checks that both end
// in the same state after the same number of synchronised draws. Each of the two behaviours
// carries a single task and makes it current when asked for work. The units enter through two user
// actions, issued by different peers at different quants, so SetUp has to register the behaviours,
// the definitions and the actions before the scenes run. After the run the peers are compared with
// each other, and then the health values on peer 0 show that the fight and the heal took place.
class PatrolBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.patrolbehaviour";
    PatrolBehaviour() { AddTask(EVERYDAY, std::make_unique<PatrolTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new PatrolBehaviour; }
    // The patrol is made current without a proposal; the guard's link to its post is set by
    // StartPatrol.
    void ChooseWorkTask(const char*) override { SetCurrentTaskIfAlive(FindTask(EVERYDAY, PatrolTask::TYPE_NAME)); }
};

class HealerBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.healerbehaviour";
    HealerBehaviour() { AddTask(EVERYDAY, std::make_unique<HealEntityTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new HealerBehaviour; }
    // Proposes anew at each choice. When there is nothing to propose, no task is set; otherwise
    // the proposal is applied before the task becomes current.
    void ChooseWorkTask(const char*) override {
        Task* heal = FindTask(EVERYDAY, HealEntityTask::TYPE_NAME);
        if (Task::ProposeAndApply(*heal, nullptr)) SetCurrentTaskIfAlive(heal);
    }
};

using CombatLevelTest::Bring;

class StartPatrol : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "StartPatrol"; }
    // The bowman stands about 9.2 from the post, outside its zone radius of 5 but inside its guard
    // radius of 10, and about 5.4 from the guard, well within the view of 30. Moving him much
    // further out could leave the guard without a fight.
    void Execute() override {
        xEntity::eEntity* post = Bring("post", "red", Vec3(0.0f, 12.0f, 0.0f));
        xEntity::eEntity* guard = Bring("guard", "red", Vec3(4.0f, 12.0f, 0.0f));
        Bring("bowman", "blue", Vec3(9.0f, 14.0f, 0.0f));
        // The link needs both entities, so it is made after both have been brought in.
        if (post && guard) Game::Unit::SetOwnerBuilding(guard, post);
    }
};

class StartHeal : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "StartHeal"; }
    // The priest starts about 32 from the bowman's starting point, just beyond the view radius of
    // 30, which keeps the two apart at first. His health is lowered from 100 to 40 to leave room
    // for healing.
    void Execute() override {
        if (xEntity::eEntity* priest = Bring("priest", "red", Vec3(-10.0f, -12.0f, 0.0f)))
            Game::FindExtender<Game::Health>(priest)->SetValue(40.0f);
    }
};

class FightLockStepTest : public CombatLevelTest::CombatLevelFixture {
protected:
    void SetUp() override {
        CombatLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        // Adds the priest's own action to the common "shot". Its only target group is "self", so
        // it can't be spent on the guard.
        LoadFights(ActionsTest::ActionXml("self_mend",
                                          "<b_ranged>false</b_ranged><s_alignment>help</s_alignment><s_type>heal</s_type>"
                                          "<s_used_skill>magic</s_used_skill><s_location>target</s_location>",
                                          "<f_healSelf>5.0</f_healSelf>", "<s_g>self</s_g>"));
        // The unit types here are the names defined below and have to stay the same as those.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="guard" maxHealth="100" maxMana="100" dps_range="4">
                <Angle h2hDa="90" h2hDe="45" dstDa="10" dstDe="30"/>
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="20"/></Unit>
            <Unit type="bowman" maxHealth="100" maxMana="100" dps_range="4"/>
            <Unit type="priest" maxHealth="100" maxMana="100"/></G></P>)")
                               ->GetRoot());
        Utility::RegisterEntityExtender<PatrolBehaviour>();
        Utility::RegisterEntityExtender<HealerBehaviour>();
        const auto unit = [](const char* classes, const char* extenders) { return CombatLevelTest::SoldierDefinition(classes, extenders); };
        // The behaviour names are written out in these definitions and must match the NAME
        // constants of the classes registered above.
        Define("guard", unit(R"("unit")", R"({"behaviour.patrolbehaviour"} {"actionmanager" {actions {action {name "shot"}}}})"));
        Define("bowman", unit(R"("unit")", R"({"behaviour.testbehaviour"} {"actionmanager" {actions {action {name "shot"}}}})"));
        Define("priest", unit(R"("unit" "priest")", R"({"behaviour.healerbehaviour"} {"actionmanager" {actions {action {name "self_mend"}}}})"));
        Define("post", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"}
                                                              {"guard_point" {zoneradius 5.0} {guardradius 10.0}}})");
        Game::RegisterUserAction<StartPatrol>("StartPatrol", "StartPatrol");
        Game::RegisterUserAction<StartHeal>("StartHeal", "StartHeal");
        // The patrol's circuits are drawn from this generator, so a fixed start gives the same
        // circuits in every run. Another value could change whether the guard meets the bowman in
        // time.
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        // Both names registered in SetUp are taken back before the base fixture is torn down.
        Game::UnregisterUserAction("StartPatrol");
        Game::UnregisterUserAction("StartHeal");
        CombatLevelFixture::TearDown();
    }
    // The two actions come from different peers, and the second arrives at quant 30, when the
    // patrol is already in the scene. This tests an action that joins a running game as well as
    // one at its start.
    static void Actions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<StartPatrol>(0, 0);
        } else if (quant == 30) {
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<StartHeal>(0, 0);
        }
    }
};

TEST_F(FightLockStepTest, TwoPeersRunningAPatrolAndAHealEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // Of the 500 quants, 470 remain after the heal is issued, which has to be enough for the
    // priest to gain health.
    const auto report = peers.Run(500, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));

    // The value -1 stands for not found. A bowman who has been killed and removed still counts as
    // fought, being below 100, while a missing priest fails the check for more than 40.
    float bowman = -1.0f;
    float priest = -1.0f;
    for (xEntity::eEntity* entity : peers.Scene(0)->Entities()) {
        if (!entity) continue;
        // Not every entity has health; the post, for one, is defined without it, so the pointer is
        // tested before use.
        const auto* health = Game::FindExtender<Game::Health>(entity);
        if (xEntity::Name(entity) == "bowman" && health) bowman = health->GetValue();
        if (xEntity::Name(entity) == "priest" && health) priest = health->GetValue();
    }
    EXPECT_LT(bowman, 100.0f) << "the guard fought the bowman";
    // The comparison is strict, because 40 is exactly what StartHeal left him with.
    EXPECT_GT(priest, 40.0f) << "the priest healed itself";
}

}  // namespace
