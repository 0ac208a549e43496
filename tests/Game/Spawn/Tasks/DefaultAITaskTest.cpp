// The default AI tasks on the sample level with soldiers that obey orders: the attack spread over
// tagged targets, the zone, the nearest protectee, one shelter for the whole list, the waypoint
// manners; the unit spawn type that gives them, and its editor page that keeps or replaces them.
#include "Game/Spawn/Tasks/DefaultAITask.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Spawn/Tasks/AttackEntityDefaultAITask.h"
#include "Game/Spawn/Tasks/AttackInZoneDefaultAITask.h"
#include "Game/Spawn/Tasks/ProtectEntityDefaultAITask.h"
#include "Game/Spawn/Tasks/WaypointDefaultAITask.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "Game/TriggersSystem/Commands/Entity/OrdersFixture.h"
#include "engine/dda/Service.h"
#include "engine/dda/Value.h"

namespace {

// Drives the tasks against real entities and reads back what they ordered as text lines, one per
// order. A test places soldiers, makes a task by its kind, sets its parameters, applies it and
// compares the lines from TakeOrders. TakeOrders is expected to empty the record, since several
// tests apply a task again and look for the new orders alone. The last test takes the longer path:
// a unit type holds the task, gives it to what it spawns and has it edited through the dda
// service.
class DefaultAITaskTest : public OrdersTest::OrdersFixture {
protected:
    void SetUp() override {
        OrdersFixture::SetUp();
        // Done before the test body, because Make and the unit type both obtain their tasks by
        // kind number.
        Game::RegisterDefaultAITasks();
    }
    // T must be the class registered for kind: the dynamic_cast reports a mismatch, while the
    // static_cast relies on the match.
    template <class T>
    static std::unique_ptr<T> Make(int kind) {
        std::unique_ptr<Game::DefaultAITask> task(Game::CreateDefaultAITask(kind));
        EXPECT_NE(dynamic_cast<T*>(task.get()), nullptr) << kind;
        return std::unique_ptr<T>(static_cast<T*>(task.release()));
    }
    static std::vector<std::string> Sorted(std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST_F(DefaultAITaskTest, ThreeAttackersAreSpreadOverTwoTaggedTargets) {
    std::vector<xEntity::eEntity*> red;
    for (int i = 0; i < 3; ++i) red.push_back(Soldier("k1", {}, 10.0f + i, 10.0f));
    xEntity::eEntity* a = Soldier("k2", {"blue_guard"}, 30.0f, 27.0f);
    xEntity::eEntity* b = Soldier("k2", {"blue_guard"}, 33.0f, 29.0f);
    auto attack = Make<Game::AttackEntityDefaultAITask>(Game::DefaultAITask::ATTACK);
    attack->SetTargetTag("blue_guard");
    attack->ApplyAll(red);
    const std::vector<std::string> orders = TakeOrders();
    ASSERT_EQ(orders.size(), 3u);
    // Dropping the attacker's id in front leaves only the target, so orders of different attackers
    // can be compared.
    const std::string first = orders[0].substr(orders[0].find(" attack "));
    EXPECT_EQ(orders[2].substr(orders[2].find(" attack ")), first) << "the third goes round to the first target";
    EXPECT_NE(orders[1].substr(orders[1].find(" attack ")), first);
    // Which target comes first is left open, so each order may name either one.
    for (const std::string& order : orders)
        EXPECT_TRUE(order.ends_with(" attack " + Id(a)) || order.ends_with(" attack " + Id(b))) << order;
}

TEST_F(DefaultAITaskTest, AZoneTaskClearsANamedZoneAndAnUnknownNameOrdersNobody) {
    xEntity::eEntity* soldier = Soldier("k1", {});
    auto zone = Make<Game::AttackInZoneDefaultAITask>(Game::DefaultAITask::ATTACK_IN_ZONE);
    zone->SetTargetZone("tavern_yard");
    zone->Apply(soldier);
    // The order carries numbers and not the zone's name, so the name is looked up when the task is
    // applied.
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(soldier) + " zone 32,28 6"}));
    zone->SetTargetZone("nowhere");
    zone->Apply(soldier);
    EXPECT_TRUE(TakeOrders().empty());
}

TEST_F(DefaultAITaskTest, EachUnitProtectsTheTaggedEntityNearestToIt) {
    xEntity::eEntity* west = Soldier("k1", {"ward"}, 10.0f, 10.0f);
    xEntity::eEntity* east = Soldier("k1", {"ward"}, 50.0f, 10.0f);
    // At x 14 this unit is 4 from west and 36 from east; the next, at 45, is 5 from east and 35
    // from west.
    xEntity::eEntity* nearWest = Soldier("k1", {}, 14.0f, 10.0f);
    xEntity::eEntity* nearEast = Soldier("k1", {}, 45.0f, 10.0f);
    auto protect = Make<Game::ProtectEntityDefaultAITask>(Game::DefaultAITask::PROTECT);
    protect->SetTargetTag("ward");
    protect->SetProtectRadius(8.0f);
    protect->ApplyAll({nearWest, nearEast});
    // The 8 is the radius set above, and the lines follow the order of the list given to ApplyAll.
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(nearWest) + " protect " + Id(west) + " 8 10",
                                                      Id(nearEast) + " protect " + Id(east) + " 8 10"}));
    protect->SetTargetTag("nobody");
    protect->Apply(nearWest);
    EXPECT_TRUE(TakeOrders().empty());
}

TEST_F(DefaultAITaskTest, WaypointsAreWalkedInTheChosenManner) {
    xEntity::eEntity* soldier = Soldier("k1", {});
    auto walk = Make<Game::WaypointDefaultAITask>(Game::DefaultAITask::WAYPOINTS);
    walk->SetWaypoint("patrol");
    // A null order stands for a type that must order nothing; -1 is that case.
    const struct {
        int type;
        const char* order;
    } cases[] = {{0, " timid patrol"}, {1, " bold 0 patrol"}, {2, " bold 1 patrol"}, {-1, nullptr}};
    for (const auto& c : cases) {
        walk->SetType(c.type);
        walk->Apply(soldier);
        EXPECT_EQ(TakeOrders(), c.order ? std::vector<std::string>{Id(soldier) + c.order} : std::vector<std::string>{}) << c.type;
    }
}

TEST_F(DefaultAITaskTest, TheUnitTypeGivesItsTaskAndItsPageKeepsOrReplacesIt) {
    Game::SpawnerTypeUnit type;
    type.SetRawId(xEntity::xRaw::eId("soldier"));
    xEntity::eEntity* spawner = Soldier("k1", {});
    type.SetTaskKind(Game::DefaultAITask::ATTACK_IN_ZONE);
    // The cast holds only because the kind was set on the line before.
    static_cast<Game::AttackInZoneDefaultAITask*>(type.GetTask())->SetTargetZone("tavern_yard");
    xEntity::eEntity* unit = type.Spawn(spawner, {20.0f, 20.0f, 0.0f});
    ASSERT_NE(unit, nullptr);
    // Exactly one line, for the new unit: the spawner, itself a soldier, gets no order.
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(unit) + " zone 32,28 6"}));

    // Forwards the page to the type, so the service can reach its rows by path without an editor
    // around it.
    struct Page : xDda::eServer {
        explicit Page(Game::SpawnerTypeUnit& t) : type(t) {}
        void DDA_Handle() override { type.DDA_Handle(); }
        Game::SpawnerTypeUnit& type;
    } page(type);
    // Kept only to compare addresses; an equal kind alone would not show that the object survived.
    const Game::DefaultAITask* before = type.GetTask();
    EXPECT_TRUE(xDda::xService::Update(page, "AI task/task", xDda::eValue::Of(static_cast<int>(Game::DefaultAITask::ATTACK_IN_ZONE))));
    EXPECT_EQ(type.GetTask(), before) << "the same kind keeps its object and parameters";
    EXPECT_TRUE(xDda::xService::Update(page, "AI task/task", xDda::eValue::Of(static_cast<int>(Game::DefaultAITask::WAYPOINTS))));
    ASSERT_NE(type.GetTask(), nullptr);
    EXPECT_EQ(type.GetTask()->GetKind(), Game::DefaultAITask::WAYPOINTS);
    // These two paths address parameters of the waypoint task, so the kind has to be changed
    // first.
    EXPECT_TRUE(xDda::xService::Update(page, "AI task/waypoint", xDda::eValue::Of(string("patrol"))));
    EXPECT_TRUE(xDda::xService::Update(page, "AI task/type", xDda::eValue::Of(1)));
    type.Spawn(spawner, {20.0f, 22.0f, 0.0f});
    const std::vector<std::string> orders = TakeOrders();
    ASSERT_EQ(orders.size(), 1u);
    // Type 1 gives "bold 0", as in the waypoint test, so the spawn used the replaced task with its
    // edited values.
    EXPECT_TRUE(orders[0].ends_with(" bold 0 patrol")) << orders[0];
}

}  // namespace
