// Two loopback peers of the combat level run a protector and a hunting monster: a user action
// brings in a red post with a guard that protects it (its stroll direction, angles and distances
// drawn from the synchronised generator) and a blue monster that roams to wander points (two draws
// each) and hunts what it sees. The peers stay byte-identical with equal draw counters.
#include <gtest/gtest.h>

#include <memory>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"
#include "Game/AI/Tasks/OrderSuccesses.h"
#include "Game/AI/Tasks/ProtectEntityTask/ProtectEntityTask.h"
#include "Game/AI/Vision/Sensor.h"
#include "Game/AI/Vision/VisorFactory.h"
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

// Protects its owner building for ever.
class ProtectorBehaviour : public Behaviour {
public:
    // The unit definitions in SetUp splice this name in as an extender, so it must match what is
    // registered or the units get no such behaviour.
    static constexpr const char* NAME = "behaviour.protectorbehaviour";
    ProtectorBehaviour() { AddTask(EVERYDAY, std::make_unique<ProtectEntityTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new ProtectorBehaviour; }
    // The guard is created before its owner building is set, so a choice made in between finds no
    // post. The method then returns without a task and leaves the decision to a later call.
    void ChooseWorkTask(const char*) override {
        xEntity::eEntity* post = Game::Unit::GetOwnerBuilding(Owner());
        if (!post) return;
        Task* protect = FindTask(EVERYDAY, ProtectEntityTask::TYPE_NAME);
        // By the stroll rule an inner radius of 6 gives a base of 3 plus a whole number below 2.7,
        // so the guard walks at 3, 4 or 5 from the post.
        const ProtectEntityStaticParams radii(6.0f, 8.0f);
        const ProtectEntitySuccess proposal(100.0f, ProtectEntityTask::TYPE_NAME, post);
        protect->SetParams(&radii, &proposal);
        SetCurrentTaskIfAlive(protect);
    }
};

// Unlike the protector it passes no parameters or target: the hunting task finds its own prey and
// its own points to roam to, so the task is simply made current.
class HunterBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.hunterbehaviour";
    HunterBehaviour() { AddTask(EVERYDAY, std::make_unique<HuntingTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new HunterBehaviour; }
    void ChooseWorkTask(const char*) override { SetCurrentTaskIfAlive(FindTask(EVERYDAY, HuntingTask::TYPE_NAME)); }
};

using CombatLevelTest::Bring;

// Creating the units inside a user action lets both peers run the same creation in the same order.
// Units made directly from the test would not pass through that path.
class StartGuardAndHunt : public TestSupport::EntityAction {
public:
    string ClassName() const override { return "StartGuardAndHunt"; }
    void Execute() override {
        xEntity::eEntity* post = Bring("ward", "red", Vec3(0.0f, 12.0f, 0.0f));
        xEntity::eEntity* guard = Bring("protector", "red", Vec3(4.0f, 12.0f, 0.0f));
        // The hunter starts about 26 from the post, well outside the protected radius of 8, so
        // both units begin with their peaceful work.
        Bring("hunter", "blue", Vec3(-14.0f, -10.0f, 0.0f));
        // The link is skipped if either entity could not be created; the missing task then shows
        // up in the final count.
        if (post && guard) Game::Unit::SetOwnerBuilding(guard, post);
    }
};

class ProtectHuntLockStepTest : public CombatLevelTest::CombatLevelFixture {
protected:
    void SetUp() override {
        CombatLevelFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself before using a level that was not set up.
        if (HasFatalFailure()) return;
        LoadFights();
        // The unit types carry the same names as the entities defined below, and both get the same
        // combat numbers.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="protector" maxHealth="100" maxMana="100" dps_range="4">
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="20"/></Unit>
            <Unit type="hunter" maxHealth="100" maxMana="100" dps_range="4">
                <Distance h2hDa="2" h2hDe="3" dstDa="12" dstDe="20"/></Unit></G></P>)")
                               ->GetRoot());
        // The behaviours are registered before definitions that name them are used to create
        // units.
        Utility::RegisterEntityExtender<ProtectorBehaviour>();
        Utility::RegisterEntityExtender<HunterBehaviour>();
        // The two soldiers share one definition and differ only in the behaviour name spliced into
        // the extender list.
        const auto unit = [](const char* behaviour) {
            return CombatLevelTest::SoldierDefinition(R"("unit")", std::string(R"({"actionmanager" {actions {action {name "shot"}}}} {")") + behaviour + "\"}",
                                                      R"({"EnemyVisor"} {"AllyVisor"} {"FellowVisor"})");
        };
        Define("protector", unit(ProtectorBehaviour::NAME));
        Define("hunter", unit(HunterBehaviour::NAME));
        Define("ward", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"}})");
        Game::RegisterUserAction<StartGuardAndHunt>("StartGuardAndHunt", "StartGuardAndHunt");
        // A fixed seed makes the stroll and the wander points repeat from run to run, so a
        // difference between the peers can be reproduced.
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        // The registration is taken back before the base fixture is torn down, so the action does
        // not stay registered for later tests.
        Game::UnregisterUserAction("StartGuardAndHunt");
        CombatLevelFixture::TearDown();
    }
    static void Actions(int quant) {
        // The hook is called repeatedly during the run, and without this check the post, guard and
        // hunter would be brought in again each time.
        if (quant != 0) return;
        // The action is issued as peer 1, while the final count looks at peer 0, so the units
        // found there also show that the action crossed over.
        Loopback::SetLocalPeer(1);
        TestSupport::Issue<StartGuardAndHunt>(0, 0);
    }
};

TEST_F(ProtectHuntLockStepTest, TwoPeersRunningAProtectorAndAHuntingMonsterEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:combat")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // The baseline is read after loading and before the run, so draws made during loading do not
    // count.
    const uint32_t before = peers.DrawCounter(0);
    const auto report = peers.Run(500, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    // At least five draws are required. Without this, the equality checks would also pass if
    // neither unit had done anything random.
    EXPECT_GT(peers.DrawCounter(0), before + 4) << "the protector and the hunter drew";
    int roaming = 0;
    // One scene is enough here, since the stored states of both peers were just compared. Empty
    // slots and entities without a behaviour or current task, such as the post, are passed over.
    for (xEntity::eEntity* entity : peers.Scene(0)->Entities()) {
        const Behaviour* behaviour = entity ? Behaviour::Find(entity) : nullptr;
        const Task* task = behaviour ? behaviour->GetCurrentTask() : nullptr;
        if (!task) continue;
        if (xEntity::Name(entity) == "protector" && task->GetId() == ProtectEntityTask::TYPE_NAME) ++roaming;
        if (xEntity::Name(entity) == "hunter" && task->GetId() == HuntingTask::TYPE_NAME) ++roaming;
    }
    EXPECT_EQ(roaming, 2) << "both at their work";
}

}  // namespace
