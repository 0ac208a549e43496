/*
 * Drives the commands a behaviour offers on its page, by listing them with xDda::ShowPage and
 * running them by name with xDda::CallFunction. A command answers with text, "ok" or the reason
 * for a refusal, and the tests compare that text and then look at the behaviour itself for the
 * strategy and the pending order. Accepted orders can be inspected because the unit is first given
 * a BlockingTask, which keeps a later order pending instead of letting it start. The suite adds
 * two prototypes to those of BehaviourFixture, one with a "building" extender and one with no
 * extenders.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "BehaviourFixture.h"
#include "Game/AI/Behaviour/Order.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/dda/CallRequest.h"
#include "engine/dda/PageRequest.h"
#include "engine/dda/Type.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec2.h"
#include "engine/scene/Waypoints.h"

namespace BehaviourTest {
namespace {

using Game::AI::Behaviour;
using Game::AI::Order;

// Only the registered name counts for the safety-building command.
class BuildingStandIn : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "building";
    // The local static is created at the first call and shared by all instances, so the static and
    // the virtual way of asking give the same id.
    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new BuildingStandIn; }
};

class BehaviourPageTest : public BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        Utility::RegisterEntityExtender<BuildingStandIn>();
        Define("barracks", R"({extenders {"building"}})");
        // With no extenders a rock still has an actor id: it can be attacked, but it is refused as
        // a safety building.
        Define("rock", "{extenders}");
    }
    // The answer of a page's command, "" when the page has no such command.
    static string Call(Behaviour& behaviour, const char* command, const std::vector<xDda::eValue>& arguments) {
        // A failed call and an answer without text both become "", which no test expects, so
        // either one shows up as a failed comparison.
        xDda::eValue answer;
        if (!xDda::CallFunction(behaviour, command, arguments, &answer)) return "";
        const char* text = answer.UnpackStr();
        return text ? text : "";
    }
    // The value takes the exact type of its argument. Callers therefore write string("golem"), as
    // a bare literal would be deduced as a char array, and cast an actor id to int where its own
    // type might differ.
    template <class T>
    static xDda::eValue V(const T& value) {
        return xDda::eValue::Of(value);
    }
};

TEST_F(BehaviourPageTest, ThePageListsTheSevenCommandsWithTheirParametersInOrder) {
    xEntity::eEntity* unit = Soldier();
    const xDda::ePage page = xDda::ShowPage(BehaviourOf(unit));
    // The comparison goes by index, so the order of the rows and of their parameters is part of
    // what is tested. A new command needs its row at the same place as on the page.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const xDda::eType*>> params;
    } expected[] = {
        {"Switch strategy", {{"Strategy name", xDda::Type<string>()}}},
        {"Order \"attack entity\"", {{"Actor id", xDda::Type<int>()}}},
        {"Order \"attack entities in zone\"",
         {{"Center", xDda::Type<Vec2>()}, {"Internal radius", xDda::Type<float>()}, {"External radius", xDda::Type<float>()}}},
        {"Order \"protect entity\"",
         {{"Actor id", xDda::Type<int>()}, {"Internal radius", xDda::Type<float>()}, {"External radius", xDda::Type<float>()}}},
        {"Order \"go waypoints\"", {{"Is timid", xDda::Type<bool>()}, {"Group name", xDda::Type<string>()}}},
        {"Order \"go home\"", {{"Entity id", xDda::Type<int>()}, {"Out position", xDda::Type<Vec2>()}}},
        {"Order \"go safety building\"", {{"Actor id", xDda::Type<int>()}}},
    };
    // The loop uses one index for both lists, so a difference in length must end the test here,
    // before anything is read past an end. The parameter count below is asserted for the same
    // reason.
    ASSERT_EQ(page.functions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(page.functions[i].name, expected[i].name);
        EXPECT_EQ(page.functions[i].result, xDda::Type<string>());
        ASSERT_EQ(page.functions[i].params.size(), expected[i].params.size());
        for (std::size_t p = 0; p < expected[i].params.size(); ++p) {
            EXPECT_EQ(page.functions[i].params[p].name, expected[i].params[p].first);
            EXPECT_EQ(page.functions[i].params[p].type, expected[i].params[p].second);
        }
    }
    EXPECT_EQ(BehaviourOf(unit).PendingOrder(), nullptr) << "listing runs nothing";
    // A second, untouched soldier supplies the strategy to compare with, so the default is not
    // written into the test.
    EXPECT_EQ(BehaviourOf(unit).NewStrategy(), BehaviourOf(Soldier()).NewStrategy());
}

TEST_F(BehaviourPageTest, SwitchStrategyTakesAKnownNameAndNamesAnUnknownOne) {
    xEntity::eEntity* unit = Soldier();
    TestBehaviour& behaviour = BehaviourOf(unit);
    EXPECT_EQ(Call(behaviour, "Switch strategy", {V(string("golem"))}), "ok");
    EXPECT_EQ(behaviour.CurrentStrategy(), Behaviour::GOLEM);
    // Moving on to a second known strategy shows that the command switches both ways, and leaves
    // "everyday" as the value the unknown name must not disturb.
    EXPECT_EQ(Call(behaviour, "Switch strategy", {V(string("everyday"))}), "ok");
    EXPECT_EQ(behaviour.CurrentStrategy(), Behaviour::EVERYDAY);
    EXPECT_EQ(Call(behaviour, "Switch strategy", {V(string("warpath"))}), "strategy name \"warpath\" not found");
    EXPECT_EQ(behaviour.CurrentStrategy(), Behaviour::EVERYDAY) << "an unknown name changes nothing";
}

TEST_F(BehaviourPageTest, EachOrderCommandGivesItsOrderOrSaysWhyNot) {
    // The "go waypoints" rows need this group to exist. Names are compared with their case, so
    // "patrol" is found and "Patrol" is refused.
    xHelper::xWaypoint::eWaypoints::Get()->Add(1, Vec3(1.0f, 2.0f, 0.0f), eTag("patrol"));
    xEntity::eEntity* barracks = Spawn("barracks");
    xEntity::eEntity* rock = Spawn("rock");
    const int barracksId = barracks->ActorId();
    const int rockId = rock->ActorId();
    // 0xFFF0 is 65520, the number the refusals below quote; no entity spawned here is meant to
    // have it.
    const int missing = 0xFFF0;

    Order zone("AttackEntityInZoneTask", nullptr, 5.0f, 8.0f);
    zone.SetPosition(Vec2(3.5f, -2.0f));
    Order home("GoHomeTask", rock);
    home.SetPosition(Vec2(1.0f, 1.0f));
    // Rows without an order check only the answer and whether something is pending. The radii rows
    // mark the limit: 5 and 8 pass, 5 and 5 still pass, 9 and 8 are refused. "Is timid" selects
    // the task as well as the flag: true gives WaypointTimidTask with false, false gives
    // WaypointBoldTask with true.
    const struct Case {
        const char* command;
        std::vector<xDda::eValue> arguments;
        string answer;
        std::optional<Order> order;  // empty: not checked
    } cases[] = {
        {"Order \"attack entity\"", {V(rockId)}, "ok", Order("AttackEntityTask", rock)},
        // The high bits of an editor id are not part of the actor id.
        {"Order \"attack entity\"", {V(rockId | 0x30000)}, "ok", Order("AttackEntityTask", rock)},
        {"Order \"attack entity\"", {V(missing)}, "entity not found <id 65520>", std::nullopt},
        {"Order \"attack entities in zone\"", {V(Vec2(3.5f, -2.0f)), V(5.0f), V(8.0f)}, "ok", zone},
        {"Order \"attack entities in zone\"", {V(Vec2(3.5f, -2.0f)), V(5.0f), V(5.0f)}, "ok", std::nullopt},
        {"Order \"attack entities in zone\"", {V(Vec2()), V(9.0f), V(8.0f)},
         "incorrect data, uses: extRadius >= intRadius", std::nullopt},
        // Radii left out keep their defaults.
        {"Order \"protect entity\"", {V(barracksId)}, "ok", Order("ProtectEntityTask", barracks, 10.0f, 20.0f)},
        {"Order \"protect entity\"", {V(missing)}, "entity not found <id 65520>", std::nullopt},
        {"Order \"go waypoints\"", {V(true), V(string("patrol"))}, "ok", Order("WaypointTimidTask", "patrol", false)},
        {"Order \"go waypoints\"", {V(false), V(string("patrol"))}, "ok", Order("WaypointBoldTask", "patrol", true)},
        {"Order \"go waypoints\"", {V(true), V(string("Patrol"))}, "waypoint group \"Patrol\" not found", std::nullopt},
        // No kind of entity carries a home yet: every one is refused by name.
        {"Order \"go home\"", {V(rockId), V(Vec2(1.0f, 1.0f))},
         "entity is not home <\"" + xEntity::Name(rock) + "\", id " + std::to_string(rockId) + ">", std::nullopt},
        {"Order \"go home\"", {V(missing), V(Vec2())}, "entity not found <id 65520>", std::nullopt},
        {"Order \"go safety building\"", {V(barracksId)}, "ok", Order("GoSafetyBuildingTask", barracks)},
        {"Order \"go safety building\"", {V(rockId)},
         "entity is not building <\"" + xEntity::Name(rock) + "\", id " + std::to_string(rockId) + ">", std::nullopt},
        {"Order \"go safety building\"", {V(missing)}, "entity not found <id 65520>", std::nullopt},
    };
    for (const Case& c : cases) {
        // The parentheses make the right side a string first; without them two plain character
        // pointers would be added, which does not compile.
        SCOPED_TRACE(c.command + (" -> " + c.answer));
        // A golem busy with a task that may not be interrupted: a given order waits, to be seen.
        xEntity::eEntity* unit = Soldier();
        TestBehaviour& behaviour = BehaviourOf(unit);
        // The strategy is set before the order because BlockingTask is among the golem's tasks.
        behaviour.SetStrategy(Behaviour::GOLEM);
        behaviour.ExecuteOrder(Order("BlockingTask", nullptr));
        EXPECT_EQ(Call(behaviour, c.command, c.arguments), c.answer);
        if (c.answer != "ok") {
            // The unit is new in each round, so a pending order here could only come from the
            // refused command.
            EXPECT_EQ(behaviour.PendingOrder(), nullptr);
            continue;
        }
        ASSERT_NE(behaviour.PendingOrder(), nullptr);
        if (c.order) {
            EXPECT_TRUE(*behaviour.PendingOrder() == *c.order) << behaviour.PendingOrder()->Id();
        }
    }
}

TEST_F(BehaviourPageTest, AnOrderCommandMakesAUnitLivingByItselfAGolemAndGivesTheOrderAtOnce) {
    xEntity::eEntity* unit = Soldier();
    Quant(1, 16);
    TestBehaviour& behaviour = BehaviourOf(unit);
    behaviour.SetStrategy(Behaviour::EVERYDAY);
    // This think gives the unit its everyday task, so the command meets a unit that is really busy
    // with its own life.
    behaviour.Think();
    ASSERT_NE(Current(unit), nullptr);
    // The capture has to exist before the command runs, since the refusal is written to the
    // console during the call.
    xConsole::eCapture console;
    // The unit is its own target: any existing actor id will do. The page still answers "ok",
    // because it reports that the order was given, not that the golem could carry it out.
    ASSERT_EQ(Call(behaviour, "Order \"attack entity\"", {V(static_cast<int>(unit->ActorId()))}), "ok");
    EXPECT_EQ(behaviour.CurrentStrategy(), Behaviour::GOLEM);
    // This unit knows no attack: the order reached the golem and was refused there.
    EXPECT_NE(console.Text().find("task id \"AttackEntityTask\" not found"), std::string::npos) << console.Text();
    // A task that is not found drops the order; it does not stay waiting as it would behind a
    // BlockingTask.
    EXPECT_EQ(behaviour.PendingOrder(), nullptr);
}

}  // namespace
}  // namespace BehaviourTest
