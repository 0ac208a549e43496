// Two loopback peers of the combat level run a pursuit and a fight: a user action brings in a blue
// runner that wanders (random walks, two synchronised draws each) and a red chaser that pursues it
// on foot, and another brings in two bowmen whose attackers are switched on against each other, so
// that each quant they judge reach and facing and shoot. The peers stay byte-identical with equal
// draw counters; the chaser closed in and both bowmen were hit.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/RandomWalkTask.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "tests/Game/Units/Actions/ActionsFixture.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using namespace Game::AI;

// The first living entity of the definition in the current scene.
xEntity::eEntity* FirstNamed(const char* name) {
    // The list can hold null entries and deleted entities, hence both tests before the name is
    // read. The answer depends on the order of the list and on which scene is current at the call.
    for (xEntity::eEntity* entity : xScene::eScene::the->Entities())
        if (entity && !entity->Deleted() && xEntity::Name(entity) == name) return entity;
    return nullptr;
}

// Wanders 10 to 15 units at a time.
class RunnerBehaviour : public Behaviour {
public:
    // The entity definitions in SetUp name the behaviour by this text, so the two must stay the
    // same.
    static constexpr const char* NAME = "behaviour.runnerbehaviour";
    // The task is added in the constructor, so the objects that NewObject makes own a walk of
    // their own from the start.
    RunnerBehaviour() { AddTask(EVERYDAY, std::make_unique<RandomWalkTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RunnerBehaviour; }
    void ChooseWorkTask(const char*) override {
        auto* wander = static_cast<RandomWalkTask*>(FindTask(EVERYDAY, RandomWalkTask::TYPE_NAME));
        // The distances are set at each choice, not once in the constructor, because stopping a
        // random walk clears them and a walk without them is not valid.
        wander->SetDistances(10.0f, 15.0f);
        SetCurrentTaskIfAlive(wander);
    }
};

// Pursues the runner to within 2 units, again and again.
class ChaserBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.chaserbehaviour";
    ChaserBehaviour() { AddTask(EVERYDAY, std::make_unique<PursueTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ChaserBehaviour; }
    // The target is looked up afresh at each choice. If no runner lives, the task gets a null
    // target, and starting it reports an error.
    void ChooseWorkTask(const char*) override {
        Task* pursue = FindTask(EVERYDAY, PursueTask::TYPE_NAME);
        PursueStaticParams params;
        params.target = FirstNamed("runner");
        params.info.distance = 2.0f;
        // Lifts the 20 second limit that a pursuit otherwise starts with, so that the chase is not
        // cut short by the clock.
        params.isInfinity = true;
        pursue->SetParams(&params, nullptr);
        SetCurrentTaskIfAlive(pursue);
    }
};

// Spawns a unit into the current scene, turns it and gives it a kingdom. Null comes back when the
// spawn fails. The type must carry the "entitynationality" extender, since its lookup is used
// without a test; the three types defined below do.
xEntity::eEntity* Bring(const char* type, const char* kingdom, const Vec3& at, const Vec3& facing) {
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Position(at);
    if (!unit) return nullptr;
    unit->SetPlacement(nullptr, &facing);
    // The kingdom comes after the spawn, because it is kept in an extender of the finished unit.
    Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return unit;
}

class StartChase : public TestSupport::EntityAction {
public:
    // The same text is the key under which SetUp registers the action and TearDown removes it.
    string ClassName() const override { return "StartChase"; }
    void Execute() override {
        // The runner comes first, so that it is there to be found when the chaser picks its work.
        // They start 20 units apart on one line, the figure that the last check of the test is
        // measured against.
        Bring("runner", "blue", Vec3(0.0f, 12.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
        Bring("chaser", "red", Vec3(-20.0f, 12.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
    }
};

class StartArchery : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "StartArchery"; }
    void Execute() override {
        // The bowmen stand 14 units apart and face each other along x, 24 units away from the
        // chase.
        xEntity::eEntity* red = Bring("bowman", "red", Vec3(0.0f, -12.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f));
        xEntity::eEntity* blue = Bring("bowman", "blue", Vec3(14.0f, -12.0f, 0.0f), Vec3(-1.0f, 0.0f, 0.0f));
        // Either both shoot or neither does: with one missing there is no target for the other.
        if (!red || !blue) return;
        // Red is always armed before blue, so the peers switch the attackers on in the same order.
        for (auto [from, at] : {std::pair{red, blue}, std::pair{blue, red}}) {
            Game::Attacker* attacker = Game::Attacker::FromEntity(from);
            attacker->SetTarget(at, Game::Attacker::HARM);
            attacker->Activate();
        }
    }
};

class PursuitLockStepTest : public ActionsTest::ActionsFixture {
protected:
    void SetUp() override {
        ActionsFixture::SetUp();
        ASSERT_TRUE(MountSample());
        // The profiles live in a global object. They are emptied here and again in TearDown, so no
        // test sees those of another.
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        sample.Load();
        // The database is handed over by address, which is why it is a member: it has to last as
        // long as the peers that use it.
        Game::UnitActions::ActionsDB::SetInstance(&sample);
        // The names of the rows match the definitions below, which is how each kind of unit gets
        // its stats.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="runner" maxHealth="100" maxMana="100"/>
            <Unit type="chaser" maxHealth="100" maxMana="100"/>
            <Unit type="bowman" maxHealth="100" maxMana="100" dps_range="4">
                <Angle h2hDa="90" h2hDe="45" dstDa="10" dstDe="30"/>
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="20"/></Unit></G></P>)")
                               ->GetRoot());
        // Both behaviours are registered before any unit is spawned, as the definitions ask for
        // them by name.
        Utility::RegisterEntityExtender<RunnerBehaviour>();
        Utility::RegisterEntityExtender<ChaserBehaviour>();
        // A unit walking at the speed given (walk, run, slow) in step with its animation machine, as
        // the sample's heroes do, then its own extenders.
        auto unit = [](const char* speeds, const char* extenders) {
            return std::string(R"({skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "p_missile" {at 0.0 0.0 1.5}}}}
                {properties {"speed_property"}}
                {animations {clip "idle" {length 2.0}} {clip "walk" {length 1.0}}}
                {fsm {state "idle" {active} {requests "idle"} {next "walk"}} {state "walk" {active} {requests "walk" "move"} {next "idle"}}
                     {subset "DEFAULT" "idle" "walk"} {start "idle"}}
                {extenders {"ideath.testdeath"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"}
                           {"entitynationality"} {"entityclasses" "unit"} {"zqinventory"}
                           {"fsm.animationsfsm" {statework "idle" {looped} {animname "idle" {count 1}}}
                                                {statework "walk" {looped} {syncnotifystart "MOVE_RESUME"} {syncnotifyfinish "MOVE_PAUSE"}
                                                    {animname "walk" {count 1}}}}
                           {"mover.footmover" {pathprofile "hero"} {speed )") +
                   speeds + R"(} {anglespeed 180.0}} )" + extenders + "}";
        };
        Define("runner", unit("2.0 5.0 1.0", R"({"behaviour.runnerbehaviour"})"));
        // The chaser walks at 3 against the runner's 2, so it gains even on a runner that heads
        // straight away from it.
        Define("chaser", unit("3.0 5.0 1.0", R"({"behaviour.chaserbehaviour"})"));
        Define("bowman", unit("2.0 5.0 1.0", R"({"behaviour.testbehaviour"} {"actionmanager" {actions {action {name "test_shot"}}}} {"attacker"}
                                                {"level" {maxlevel 10} {currentlevel 3}} {"mana" {value_new {max 100.0} {current 50.0}}})"));
        Game::RegisterUserAction<StartChase>("StartChase", "StartChase");
        Game::RegisterUserAction<StartArchery>("StartArchery", "StartArchery");
        // A fixed state makes the random walks the same at each run of the test.
        xRnd::synced.SetState(20261213);
    }
    // The action registry is global as well, so the two names are taken out before the base
    // fixture is torn down.
    void TearDown() override {
        Game::UnregisterUserAction("StartChase");
        Game::UnregisterUserAction("StartArchery");
        xPather::eProfiles::Get().Reset();
        ActionsFixture::TearDown();
    }
    // Run gets this as its callback and hands it the number of the quant. The chase is issued by
    // peer 0 at the start and the fight by peer 1 at quant 30, so actions travel in both
    // directions, and each must take effect on both peers.
    static void Actions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<StartChase>(0, 0);
        } else if (quant == 30) {
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<StartArchery>(0, 0);
        }
    }

    Game::UnitActions::ActionsDB sample;
};

TEST_F(PursuitLockStepTest, TwoPeersRunningAPursuitAndAFightEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    // Both scenes are switched to game mode before the run; doing it for one alone would make the
    // peers differ from the outset.
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // The run has to be long enough for the chaser to close in and for both bowmen to be hit, as
    // the fight starts only at quant 30.
    const auto report = peers.Run(500, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    // The draw counters are compared beside the stores: a draw too many on one peer would set the
    // later random results apart.
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));

    // Equal peers say nothing about whether anything happened, so the rest looks for the effects.
    // Peer 0 is enough, since the stores were found equal.
    int hit = 0;
    const xEntity::eEntity* runner = nullptr;
    const xEntity::eEntity* chaser = nullptr;
    for (xEntity::eEntity* entity : peers.Scene(0)->Entities()) {
        if (!entity) continue;
        const string& name = xEntity::Name(entity);
        if (name == "runner") runner = entity;
        if (name == "chaser") chaser = entity;
        if (name == "bowman") {
            const auto* health = Game::FindExtender<Game::Health>(entity);
            // Only a loss of more than one point counts as a hit. Both bowmen bear the same name,
            // so they are counted rather than told apart.
            if (health && health->GetValue() < health->GetMax() - 1.0f) ++hit;
        }
    }
    EXPECT_EQ(hit, 2);
    // Stops the test here if either is missing, because the lines below read through both
    // pointers.
    ASSERT_TRUE(runner && chaser);
    EXPECT_NE(runner->Position().XY(), Vec2(0.0f, 12.0f)) << "the runner wandered";
    // The gap is taken on the ground plane. The bound is well above the 2 units the chaser aims
    // for, because the runner keeps moving.
    const Vec2 gap = runner->Position().XY() - chaser->Position().XY();
    EXPECT_LT(gap.Length(), 12.0f) << "the chaser closed in from 20 units";
}

}  // namespace
