// Orders turned into configured tasks, and the default task setters that give groups of units
// the same order.
#include <gtest/gtest.h>

#include "Game/AI/AIFixture.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/entity/Tags.h"
#include "engine/scene/Zone.h"

namespace AITest {
namespace {

using Game::AI::Behaviour;
using Game::AI::Order;
namespace Functional = Game::AI::Functional;

// Knights are units with a role-playing module here, so that an attack order finds their strike
// usable against an enemy knight (a unit without a module scores every action -1).
class OrderPreparationTest : public AIFixture {
protected:
    // gtest constructs the fixture before it calls SetUp or the test body, so the extra extenders
    // are already named when the first Knight() is made.
    OrderPreparationTest() { extraExtenders = R"({"unit"} {"rpgmodule"})"; }
};

// Each row gives one order to a fresh knight through a setter, then reads back the text that the
// recording task left in its static `given`. The parameters can be traced in that text: radius 8
// passed to SetProtectEntityTask comes back as the 8 in "protect 8 10", and the path name "patrol"
// ends the waypoint texts.
TEST_F(OrderPreparationTest, EachOrderGivesItsTaskTheParametersItCarries) {
    xEntity::eEntity* castle = Knight();
    xEntity::eEntity* enemy = Knight("blue", Vec3(3.0f, 0.0f, 0.0f));
    // `given` is a pointer because the string is filled only when the row's order runs. A copy
    // taken while the table is built would hold whatever was recorded before.
    const struct {
        const char* name;
        std::function<void(xEntity::eEntity*)> give;
        const char* task;
        const std::string* given;
        // The waypoint type picks both the task and its flag: 2 gives the bold task with 1, 1
        // gives the bold task with 0, and 0 gives the timid task, whose text has no flag.
        const char* expected;
    } cases[] = {
        {"protect setter, radius 8", [&](xEntity::eEntity* k) { Functional::SetProtectEntityTask(8.0f)(k, castle); },
         "ProtectEntityTask", &ProtectTask::given, "protect 8 10 | 100 ProtectEntityTask"},
        {"waypoint type 2", [](xEntity::eEntity* k) { Functional::SetWaypointTask w(nullptr, "patrol", 2); w.Collect(k); w(); },
         "WaypointBoldTask", &BoldTask::given, "bold 1 patrol"},
        {"waypoint type 1", [](xEntity::eEntity* k) { Functional::SetWaypointTask w(nullptr, "patrol", 1); w.Collect(k); w(); },
         "WaypointBoldTask", &BoldTask::given, "bold 0 patrol"},
        {"waypoint type 0", [](xEntity::eEntity* k) { Functional::SetWaypointTask w(nullptr, "patrol", 0); w.Collect(k); w(); },
         "WaypointTimidTask", &TimidTask::given, "timid patrol"},
        {"attack setter", [&](xEntity::eEntity* k) { Functional::SetAttackEntityTask()(k, enemy); },
         "AttackEntityTask", &AttackTask::given, "attack 01 | 100 AttackEntityTask"},
    };
    // A new knight per row keeps the task of one row from influencing the next. The loop sets no
    // strategy itself, yet expects GOLEM after the order has been given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* knight = Knight();
        c.give(knight);
        EXPECT_EQ(Mind(knight).CurrentStrategy(), Behaviour::GOLEM);
        EXPECT_STREQ(CurrentName(knight), c.task);
        EXPECT_EQ(*c.given, c.expected);
    }
}

// A refused attack order must leave the running task alone. The same enemy is ordered twice, first
// without a path and then with one, so the path is the only thing that differs between refusal and
// success.
TEST_F(OrderPreparationTest, AnUnreachableOrMissingTargetStartsNoAttack) {
    xEntity::eEntity* knight = Knight();
    xEntity::eEntity* enemy = Knight("blue", Vec3(5.0f, 6.0f, 0.0f));
    KnightBehaviour& mind = Mind(knight);
    mind.SetStrategy(Behaviour::GOLEM);
    // A known task has to be running first; otherwise a refused order could not be told from one
    // that cleared the current task.
    mind.ExecuteOrder(Order("WaitingTask", nullptr));
    ASSERT_STREQ(CurrentName(knight), "WaitingTask");

    // This switch is static and holds for each mover until it is set again, so the order with a
    // null target below also runs while no path exists.
    TestMover::pathExists = false;
    mind.ExecuteOrder(Order("AttackEntityTask", enemy));
    EXPECT_STREQ(CurrentName(knight), "WaitingTask") << "the current task runs on";
    // The mover was asked for the enemy's position, with the height dropped, before the order was
    // given up. This shows that the refusal comes from the path query and not from an earlier
    // check.
    EXPECT_EQ(Legs(knight).destination, Vec2(5.0f, 6.0f));
    EXPECT_EQ(Legs(knight).flags & 1u, 1u) << "an exact path was asked for";
    mind.ExecuteOrder(Order("AttackEntityTask", nullptr));
    EXPECT_STREQ(CurrentName(knight), "WaitingTask");

    TestMover::pathExists = true;
    mind.ExecuteOrder(Order("AttackEntityTask", enemy));
    EXPECT_STREQ(CurrentName(knight), "AttackEntityTask");
    EXPECT_EQ(AttackTask::target, enemy);
}

// The same setter object is used twice. With no candidate proposed it leaves the knight without a
// task; once the task proposes, the same call starts it.
TEST_F(OrderPreparationTest, AnInZoneAttackStartsOnlyWhenTheTaskFindsACandidate) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    mind.SetStrategy(Behaviour::GOLEM);
    xHelper::eZone zone(eTag("yard"), Vec3(4.0f, 2.0f, 0.0f), 8.0f);
    Functional::SetAttackEntityInZoneTask attack(zone);
    attack(knight);
    EXPECT_EQ(mind.GetCurrentTask(), nullptr);

    ZoneTask::proposes = true;
    attack(knight);
    EXPECT_STREQ(CurrentName(knight), "AttackEntityInZoneTask");
    // The zone can be read back from the text: "4,2" is its centre without the height and 8 is its
    // radius.
    EXPECT_EQ(ZoneTask::given, "zone 1 4,2 8 10 | 1 AttackEntityInZoneTask");
}

// Two different checks refuse this order, and each must write its own console line naming the
// knight and leave it without a task.
TEST_F(OrderPreparationTest, GoSafetyBuildingOrdersSayWhyTheyFail) {
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    mind.SetStrategy(Behaviour::GOLEM);
    // The id is given out when the knight is made, so the expected ending is built at run time
    // instead of being written into the table.
    const unsigned id = knight->ActorId();
    const std::string who = "<\"knight\", id " + std::to_string(id) + ">.";
    // The second row passes an existing entity, another knight, so the order gets past the check
    // for a target and fails on the missing "building" extender.
    const struct {
        const char* name;
        xEntity::eEntity* target;
        std::string line;
    } cases[] = {
        {"no target", nullptr, "Behaviour: execute order \"go safety building\" failed, target building not found " + who},
        {"no building", Knight(), "Behaviour: execute order \"go safety building\" failed, \"building\" extender not found " + who},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture lives for one row only, so the line written for the first row cannot satisfy
        // the search made for the second.
        xConsole::eCapture console;
        mind.ExecuteOrder(Order("GoSafetyBuildingTask", c.target));
        EXPECT_NE(console.Text().find(c.line), std::string::npos) << console.Text();
        EXPECT_EQ(mind.GetCurrentTask(), nullptr);
    }
}

// Both refusals here leave the state as it was: a shelter order while a shelter task is running,
// and a strategy number that the behaviour does not accept.
TEST_F(OrderPreparationTest, ASecondShelterOrderAndAMissingStrategySayWhyNothingChanged) {
    Define("refuge", R"({extenders {"building"} {"home"}})");
    xEntity::eEntity* knight = Knight();
    KnightBehaviour& mind = Mind(knight);
    const std::string who = "<\"knight\", id " + std::to_string(knight->ActorId()) + ">.";
    mind.SetStrategy(Behaviour::GOLEM);
    // The refuge has a "building" extender, so this order passes the checks that fail in the test
    // above and the task really starts.
    mind.ExecuteOrder(Order("GoSafetyBuildingTask", Spawn("refuge")));
    ASSERT_STREQ(CurrentName(knight), "GoSafetyBuildingTask");
    xConsole::eCapture console;
    // This is a different refuge from the first, and the order is still refused. What counts is
    // the type of the current task, not its target.
    mind.ExecuteOrder(Order("GoSafetyBuildingTask", Spawn("refuge")));
    EXPECT_NE(console.Text().find("Behaviour: execute order \"go safety building\" failed, current task as \"GoSafetyBuildingTask\" " + who),
              std::string::npos)
        << console.Text();
    // The message is looked for in two pieces, its start and the knight's id at its end, so the
    // wording between them is left open. GOLEM stays in force after the refusal.
    mind.SetStrategy(7);
    EXPECT_NE(console.Text().find("Strategy \""), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find(", id " + std::to_string(knight->ActorId()) + ">."), std::string::npos) << console.Text();
    EXPECT_EQ(mind.CurrentStrategy(), Behaviour::GOLEM);
}

// The setter draws its building once, in its constructor, and keeps it in `building`. Calling it
// later hands out that same building without drawing again.
TEST_F(OrderPreparationTest, TheShelterIsDrawnAmongTheFirstEightOnly) {
    Define("shelter", R"({extenders {"building"} {"home"}})");
    std::vector<xEntity::eEntity*> shelters;
    // Ten shelters get the tag in the order they are spawned, two more than the draw considers, so
    // indexes 8 and 9 are the ones that must not turn up.
    for (int i = 0; i < 10; ++i) {
        shelters.push_back(Spawn("shelter"));
        xEntity::Tagged(shelters.back(), eTag("inn"), true);
    }
    std::set<xEntity::eEntity*> chosen;
    // With an even draw among eight, one given shelter is missed 200 times in a row with a chance
    // of (7/8)^200, about 3 in 10^12. A set of fewer than eight therefore means a wrong range, not
    // bad luck.
    for (int draw = 0; draw < 200; ++draw) chosen.insert(Functional::SetGoSafetyBuildingTask("inn").building);
    EXPECT_EQ(chosen.size(), 8u);
    for (int i = 8; i < 10; ++i) EXPECT_EQ(chosen.count(shelters[i]), 0u);

    xEntity::eEntity* knight = Knight();
    Functional::SetGoSafetyBuildingTask go("inn");
    go(knight);
    EXPECT_STREQ(CurrentName(knight), "GoSafetyBuildingTask");
    EXPECT_EQ(SafetyTask::given, "safety 01 | 100 GoSafetyBuildingTask");
    EXPECT_EQ(SafetyTask::target, go.building);
    // A tag that no entity carries gives a null building, so code that reads `building` has to
    // expect null.
    EXPECT_EQ(Functional::SetGoSafetyBuildingTask("no_such_tag").building, nullptr);
}

// The zone has radius 5 around the origin. The first knight stands about 1.4 away and is
// collected, and the living one at 20 is passed over. The dead one at the same spot is collected,
// so the distance is held only against the living.
TEST_F(OrderPreparationTest, AWaypointSetterTakesOnlyTheLivingInsideItsZone) {
    xHelper::eZone zone(eTag("gate"), Vec3(0.0f, 0.0f, 0.0f), 5.0f);
    xEntity::eEntity* inside = Knight("red", Vec3(1.0f, 1.0f, 0.0f));
    xEntity::eEntity* outside = Knight("red", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* deadOutside = Knight("red", Vec3(20.0f, 0.0f, 0.0f));
    Game::FindExtender<TestDeath>(deadOutside)->Die();
    Functional::SetWaypointTask walk(&zone, "patrol", 1);
    for (xEntity::eEntity* unit : {inside, outside, deadOutside}) walk.Collect(unit);
    EXPECT_EQ(walk.Collected(), (std::vector<xEntity::eEntity*>{inside, deadOutside}));
    // The call gives the task to the collected units and then empties the list, so a setter must
    // collect again before it can be used a second time.
    walk();
    EXPECT_TRUE(walk.Collected().empty()) << "it serves once";
    EXPECT_STREQ(CurrentName(inside), "WaypointBoldTask");
}

}  // namespace
}  // namespace AITest
