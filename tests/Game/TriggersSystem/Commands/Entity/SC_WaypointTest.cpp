// "Waypoint" and "Update behaviour" on the sample level with soldiers that obey orders: the three
// modes, every unit switched to "golem" before any is ordered, the zone and kingdom of each
// variant, a mode outside the three, and the way back to "everyday".
#include "Game/TriggersSystem/Commands/Entity/SC_Waypoint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/TriggersSystem/Commands/Entity/SC_UpdateBehaviour.h"
#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/ScriptContext.h"

namespace {

using Game::AI::Behaviour;

// Adds nothing to the orders fixture; it only gives these tests a suite name of their own.
class WaypointTest : public OrdersTest::OrdersFixture {};

TEST_F(WaypointTest, EachModeGivesItsTaskAndAModeOutsideOrdersNobody) {
    // "patrol" serves twice in these tests: as the tag that selects the soldier and, in the
    // command's later argument, as the path it is sent along.
    xEntity::eEntity* soldier = Soldier("k1", {"patrol"});
    const struct {
        int mode;
        // The text the order is recorded as, after the unit's id. Mode 0 gives the timid order;
        // modes 1 and 2 give the bold one and differ only in its flag, 0 or 1.
        std::string order;
    } cases[] = {{0, " timid patrol"}, {1, " bold 0 patrol"}, {2, " bold 1 patrol"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Run(R"({sc_waypoint_tag "patrol" "" "patrol" )" + std::to_string(c.mode) + "}");
        // Exactly one order is expected on each pass, so TakeOrders must also empty the record;
        // otherwise the second pass would still see the first one's order.
        EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(soldier) + c.order}));
        EXPECT_EQ(Mind(soldier).CurrentStrategy(), Behaviour::GOLEM);
    }
    xConsole::eCapture console;
    Run(R"({sc_waypoint_tag "patrol" "" "patrol" 3})");
    EXPECT_TRUE(TakeOrders().empty());
    // The two literals join into one console line. The message names the refused mode and the
    // path.
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Waypoint command: mode 3 is none of pacific (0), aggressive (1) and "
                                                    "ultra_agressive (2); nobody is sent along <patrol>"}));
}

TEST_F(WaypointTest, EveryKeptUnitTurnsGolemBeforeAnyIsOrdered) {
    xEntity::eEntity* first = Soldier("k1", {"patrol"});
    xEntity::eEntity* second = Soldier("k1", {"patrol"});
    // Both start as everyday, so that a later GOLEM can only come from the command.
    Mind(first).SetStrategy(Behaviour::EVERYDAY);
    Mind(second).SetStrategy(Behaviour::EVERYDAY);
    ASSERT_EQ(Mind(second).CurrentStrategy(), Behaviour::EVERYDAY);
    std::vector<int> secondAtEachOrder;
    // Called as each order is given, it notes the second soldier's strategy at that moment.
    // Switching and ordering unit by unit would make the first entry EVERYDAY, since the first
    // soldier is ordered before the second's turn; two GOLEM entries prove that all switching
    // comes first.
    OrdersTest::OrderHook() = [&] { secondAtEachOrder.push_back(Mind(second).CurrentStrategy()); };
    Run(R"({sc_waypoint_tag "patrol" "" "patrol" 1})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(first) + " bold 0 patrol", Id(second) + " bold 0 patrol"}));
    EXPECT_EQ(secondAtEachOrder, (std::vector<int>{Behaviour::GOLEM, Behaviour::GOLEM}));
}

TEST_F(WaypointTest, EachVariantChoosesItsUnits) {
    xEntity::eEntity* inYard = Soldier("k1", {"patrol"}, 31.0f, 28.0f);
    xEntity::eEntity* outside = Soldier("k1", {"patrol"}, 60.0f, 60.0f);
    xEntity::eEntity* foreign = Soldier("k2", {"patrol"}, 33.0f, 28.0f);
    xEntity::Tagged(Entity(2), eTag("patrol"), true);  // a hero without a behaviour: passed over
    Name(outside, "scout");
    // Units are listed in the order they are to be ordered. An unknown zone limits nothing, while
    // an empty kingdom in the raw variant selects nobody. The hero_warrior row finds a hero, but
    // one without a behaviour. The script row orders nobody because no entity is running a script
    // yet.
    const struct {
        const char* text;
        std::vector<const xEntity::eEntity*> ordered;
    } cases[] = {
        {R"({sc_waypoint_tag "patrol" "tavern_yard" "patrol" 0})", {inYard, foreign}},
        {R"({sc_waypoint_tag "patrol" "nowhere" "patrol" 0})", {inYard, outside, foreign}},
        {R"({sc_waypoint_raw "Soldier" "k1" "" "patrol" 0})", {inYard, outside}},
        {R"({sc_waypoint_raw "soldier" "k1" "tavern_yard" "patrol" 0})", {inYard}},
        {R"({sc_waypoint_raw "soldier" "" "" "patrol" 0})", {}},
        {R"({sc_waypoint_raw "hero_warrior" "k1" "" "patrol" 0})", {}},
        {R"({sc_waypoint_name "scout" "" "patrol" 0})", {outside}},
        {R"({sc_waypoint_name "scout" "tavern_yard" "patrol" 0})", {}},
        {R"({sc_waypoint_script "patrol" 0})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each row: choosing nobody must be as silent as choosing somebody.
        xConsole::eCapture console;
        Run(c.text);
        std::vector<std::string> expected;
        for (const xEntity::eEntity* unit : c.ordered) expected.push_back(Id(unit) + " timid patrol");
        EXPECT_EQ(TakeOrders(), expected);
        EXPECT_TRUE(console.Lines().empty());
    }
    // The script's own entity, wherever it stands.
    xEntity::eScriptContext running(outside);
    Run(R"({sc_waypoint_script "patrol" 2})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(outside) + " bold 1 patrol"}));
}

TEST_F(WaypointTest, UpdateBehaviourHandsTheUnitsBackToEveryday) {
    xEntity::eEntity* busy = Soldier("k1", {"patrol"}, 31.0f, 28.0f);
    xEntity::eEntity* idle = Soldier("k2", {"patrol"}, 33.0f, 28.0f);
    xEntity::eEntity* far = Soldier("k1", {"patrol"}, 60.0f, 60.0f);
    Run(R"({sc_waypoint_tag "patrol" "" "patrol" 0})");
    // Confirms that all three were sent off, and clears the record.
    ASSERT_EQ(TakeOrders().size(), 3u);
    // Puts this soldier back to everyday beforehand, so that the command finds one unit in its
    // zone with nothing to change.
    Mind(idle).SetStrategy(Behaviour::EVERYDAY);
    Mind(far).SetStrategy(Behaviour::GOLEM);
    // The busy soldier's walk may not be interrupted now.
    OrdersTest::TimidOrder::interruptible = false;
    Run(R"({sc_everyday_behaviour_tag "patrol" "tavern_yard"})");
    EXPECT_EQ(Mind(busy).CurrentStrategy(), Behaviour::GOLEM) << "its walk goes on";
    // The switch is kept as a pending strategy while the walk cannot be broken off, so the current
    // one is still GOLEM.
    EXPECT_EQ(Mind(busy).NewStrategy(), Behaviour::EVERYDAY);
    // NO_STRATEGY means that no switch is pending: the command did not ask for one the unit
    // already has.
    EXPECT_EQ(Mind(idle).NewStrategy(), Behaviour::NO_STRATEGY) << "already everyday: left alone";
    EXPECT_EQ(Mind(far).CurrentStrategy(), Behaviour::GOLEM) << "outside the zone";
    // The flag is static and so shared by all timid orders. It has to be true again before Think,
    // which can then end the walk and carry out the pending switch.
    OrdersTest::TimidOrder::interruptible = true;
    Mind(busy).Think();
    EXPECT_EQ(Mind(busy).CurrentStrategy(), Behaviour::EVERYDAY) << "switched at a later think step";
}

TEST_F(WaypointTest, UpdateBehaviourVariantsChooseTheirUnits) {
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k3")));
    xEntity::eEntity* k1 = Soldier("k1", {}, 31.0f, 28.0f);
    xEntity::eEntity* k3 = Soldier("k3", {}, 60.0f, 60.0f);
    // Same kingdom and place as the soldier before it but another unit type, so only the type list
    // can separate the two.
    xEntity::eEntity* sheltered = Soldier("k3", {}, 60.0f, 60.0f, "sheltered");
    Name(k3, "scout");
    // An unknown kingdom selects nobody, while an empty one selects every kingdom's units. Naming
    // a type twice does no harm, letter case does not matter, and "soldier" does not take in the
    // "sheltered" type.
    const struct {
        const char* text;
        std::vector<xEntity::eEntity*> switched;
    } cases[] = {
        {R"({sc_everyday_behaviour_class "soldier" "k9" ""})", {}},
        {R"({sc_everyday_behaviour_class "soldier" "k1" "market"})", {}},
        {R"({sc_everyday_behaviour_class "soldier soldier" "" "nowhere"})", {k1, k3}},
        {R"({sc_everyday_behaviour_class "Sheltered soldier" "k3" ""})", {k3, sheltered}},
        {R"({sc_everyday_behaviour_name "scout" "tavern_yard"})", {}},
        {R"({sc_everyday_behaviour_name "scout" ""})", {k3}},
        {R"({sc_everyday_behaviour_tag "unit" "tavern_yard"})", {k1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every row starts with all three in GOLEM, so a switch made by one row cannot pass for
        // the next row's result.
        for (xEntity::eEntity* unit : {k1, k3, sheltered}) Mind(unit).SetStrategy(Behaviour::GOLEM);
        Run(c.text);
        for (xEntity::eEntity* unit : {k1, k3, sheltered}) {
            // All three units are checked on each row, so a unit switched by mistake fails the
            // test just as one left out does. No walk is under way here, so the switch shows at
            // once, without a think step.
            const bool expected = std::find(c.switched.begin(), c.switched.end(), unit) != c.switched.end();
            EXPECT_EQ(Mind(unit).CurrentStrategy(), expected ? Behaviour::EVERYDAY : Behaviour::GOLEM) << Id(unit);
        }
    }
}

}  // namespace
