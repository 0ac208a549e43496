// "Attack entity" on the sample level with soldiers that obey orders: the targets spread over the
// attackers after a seeded shuffle, the filter of sheltered, dead, foreign and far targets, the
// raw type of the attackers, the raw variant's buildings and repeated types, the zone variant, and
// what each atom says about missing arguments.
#include "Game/TriggersSystem/Commands/Entity/SC_Attack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/AI/Tasks/Utils/AssignAttackTargets.h"
#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace {

using OrdersTest::OrdersFixture;

class AttackTest : public OrdersFixture {
protected:
    // Three red guards of k1 and two blue guards of k2, with a sheltered and a dead blue guard
    // that no attacker may be sent at.
    void AddGuards() {
        for (int i = 0; i < 3; ++i) red.push_back(Soldier("k1", {"red_guard"}, 10.0f + i, 10.0f));
        blue.push_back(Soldier("k2", {"blue_guard"}, 30.0f, 27.0f));
        blue.push_back(Soldier("k2", {"blue_guard"}, 33.0f, 29.0f));
        Soldier("k2", {"blue_guard"}, 31.0f, 28.0f, "sheltered");
        Soldier("k2", {"blue_guard"}, 32.0f, 28.0f, "fallen");
    }
    std::string Attack(const xEntity::eEntity* attacker, const xEntity::eEntity* target) const {
        return Id(attacker) + " attack " + Id(target);
    }

    std::vector<xEntity::eEntity*> red, blue;
};

TEST_F(AttackTest, TheShuffledTargetsGoRoundTheAttackers) {
    AddGuards();
    // From state 3 the one draw for two targets swaps them; from 0 it keeps them.
    const struct {
        uint32_t state;
        int first;
    } seeds[] = {{3, 1}, {0, 0}};
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.state);
        xRnd::synced.SetState(seed.state);
        const uint32_t draws = xRnd::synced.Counter();
        xConsole::eCapture console;
        Run(R"({sc_attack_tag "red_guard" "" "" "blue_guard" ""})");
        EXPECT_EQ(xRnd::synced.Counter(), draws + 1);
        const xEntity::eEntity* first = blue[seed.first];
        const xEntity::eEntity* second = blue[1 - seed.first];
        EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Attack(red[0], first), Attack(red[1], second), Attack(red[2], first)}));
        EXPECT_TRUE(console.Lines().empty());
        for (xEntity::eEntity* attacker : red) EXPECT_EQ(Mind(attacker).CurrentStrategy(), Game::AI::Behaviour::GOLEM);
    }
}

TEST_F(AttackTest, OneTargetTakesEveryAttackerAndNoValidTargetOrdersNobody) {
    AddGuards();
    xEntity::eEntity* lone = Soldier("k2", {"lone"}, 40.0f, 40.0f);
    Run(R"({sc_attack_tag "red_guard" "" "" "lone" ""})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Attack(red[0], lone), Attack(red[1], lone), Attack(red[2], lone)}));

    Soldier("k2", {"hidden"}, 31.0f, 28.0f, "sheltered");
    Soldier("k2", {"hidden"}, 32.0f, 28.0f, "fallen");
    xConsole::eCapture console;
    xDebug::eCapture reports;
    const uint32_t draws = xRnd::synced.Counter();
    Run(R"({sc_attack_tag "red_guard" "" "" "hidden" ""})");
    EXPECT_TRUE(TakeOrders().empty()) << "a sheltered or dead target is never chosen";
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(reports.Texts().empty());
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "nothing is drawn without a target";
}

TEST_F(AttackTest, KingdomZoneAndAttackerTypeNarrowTheChoice) {
    AddGuards();
    xEntity::eEntity* hero = Entity(2);  // k1's warrior hero, without a behaviour
    xEntity::eEntity* stranger = Soldier("k1", {"blue_guard"}, 31.0f, 27.0f);
    xEntity::eEntity* far = Soldier("k2", {"blue_guard"}, 60.0f, 60.0f);
    xEntity::Tagged(hero, eTag("red_guard"), true);
    const struct {
        const char* text;
        std::vector<const xEntity::eEntity*> targets;  // each attacker's, in order
        std::vector<std::string> console;
    } cases[] = {
        // Only the k1 stranger is of k1: every soldier goes at it; the hero says it cannot.
        {R"({sc_attack_tag "red_guard" "" "k1" "blue_guard" ""})", {stranger, stranger, stranger},
         {"Trying to set attack mode for entity with out behaviour"}},
        // The attackers' type, written with capitals, leaves the hero out.
        {R"({sc_attack_tag "red_guard" "SOLDIER" "k1" "blue_guard" ""})", {stranger, stranger, stranger}, {}},
        {R"({sc_attack_tag "red_guard" "soldier" "k2" "blue_guard" "nowhere"})", {}, {}},
        {R"({sc_attack_tag "red_guard" "soldier" "" "blue_guard" "tavern_yard"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xConsole::eCapture console;
        Run(c.text);
        const std::vector<std::string> orders = TakeOrders();
        EXPECT_EQ(console.Lines(), c.console);
        if (!c.targets.empty()) {
            ASSERT_EQ(orders.size(), c.targets.size());
            for (std::size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i], Attack(red[i], c.targets[i]));
            continue;
        }
        // Several targets pass: the k2 guards (and the far one, outside no zone) or those in the yard.
        ASSERT_EQ(orders.size(), 3u);
        for (const std::string& order : orders) {
            const bool far_target = order.ends_with(" " + Id(far));
            const bool yard = std::string(c.text).find("tavern_yard") != std::string::npos;
            EXPECT_FALSE(yard && far_target) << order;
            EXPECT_FALSE(order.ends_with(" " + Id(stranger)) && !yard) << order;
        }
    }
}

TEST_F(AttackTest, TheRawVariantFindsBuildingsThenTheKingdomsUnitsTypeByType) {
    AddGuards();
    // No kingdom: the k2 soldiers are units of no kingdom named, so only the tavern (k1) is found.
    Run(R"({sc_attack_raw "red_guard" "" "" "Tavern SOLDIER" ""})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Attack(red[0], Entity(1)), Attack(red[1], Entity(1)), Attack(red[2], Entity(1))}));

    // A type listed twice lists its targets twice: four attackers share two targets two each.
    red.push_back(Soldier("k1", {"red_guard"}, 14.0f, 10.0f));
    Run(R"({sc_attack_raw "red_guard" "" "k2" "soldier soldier" ""})");
    std::vector<std::string> orders = TakeOrders();
    ASSERT_EQ(orders.size(), 4u);
    for (const xEntity::eEntity* target : blue)
        EXPECT_EQ(std::count_if(orders.begin(), orders.end(), [&](const std::string& o) { return o.ends_with(" " + Id(target)); }), 2);

    // The zone limits the gathering: a zone far from the soldiers finds nothing and says nothing.
    xConsole::eCapture console;
    Run(R"({sc_attack_raw "red_guard" "" "k2" "soldier" "market"})");
    EXPECT_TRUE(TakeOrders().empty());
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(AttackTest, TheZoneVariantSendsTheTaggedAttackersToClearTheZone) {
    AddGuards();
    xEntity::Tagged(Entity(2), eTag("red_guard"), true);
    Run(R"({sc_attack_zone "red_guard" "soldier" "tavern_yard"})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Id(red[0]) + " zone 32,28 6", Id(red[1]) + " zone 32,28 6",
                                                       Id(red[2]) + " zone 32,28 6"}));
}

TEST_F(AttackTest, MissingArgumentsAreReportedAndOrderNobody) {
    AddGuards();
    const struct {
        const char* text;
        std::vector<std::string> console;
        std::vector<std::string> warnings;
    } cases[] = {
        {R"({sc_attack_tag "" "" "" "blue_guard" ""})", {"Can not execute sc_attack_tag script command. Attacker_tag is empty!"}, {}},
        {R"({sc_attack_tag "red_guard" "" "" "" ""})", {"Can not execute sc_attack_tag script command. Attacking_tag is empty!"}, {}},
        {R"({sc_attack_raw "" "" "k2" "soldier" ""})", {"Can not execute sc_attack_tag script command. Attacker_tag is empty!"}, {}},
        {R"({sc_attack_raw "red_guard" "" "k2" "" ""})", {"Can not execute sc_attack_tag script command. Attacking_tag is empty!"}, {}},
        {R"({sc_attack_tag "red_guard" "" "k9" "nobody" ""})",
         {"TriggersSystem\\Commands\\Entity\\AttackTrigger(73): warning 1: Can not find entity to attack in script command "
          "sc_attack_tag with attacking_kingdom = <k9> and attacking_tag = <nobody>"},
         {"Can not find entity to attack in script command sc_attack_tag with attacking_kingdom = <k9> and attacking_tag = <nobody>"}},
        {R"({sc_attack_zone "red_guard" "" "moon"})", {"Can not find attacking zone <moon> please check trigger properties"}, {}},
        {R"({sc_attack_zone "" "" "tavern_yard"})", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xConsole::eCapture console;
        xDebug::eCapture reports;
        Run(c.text);
        EXPECT_TRUE(TakeOrders().empty());
        EXPECT_EQ(console.Lines(), c.console);
        EXPECT_EQ(reports.Texts(), c.warnings);
    }
}

TEST_F(AttackTest, TheSharedRoutineFiltersAndReordersTheCallersVectors) {
    AddGuards();
    xRnd::synced.SetState(3);
    std::vector<xEntity::eEntity*> attackers = {red[0], Entity(2), red[1]};
    std::vector<xEntity::eEntity*> targets = {blue[0], nullptr, Entity(3), blue[1]};
    Game::TriggerSystem::AssignAttackTargets(attackers, targets, "", "k2", xEntity::xRaw::eId("soldier"));
    EXPECT_EQ(attackers, (std::vector<xEntity::eEntity*>{red[0], red[1]})) << "the hero is of another type";
    ASSERT_EQ(targets.size(), 3u) << "the k2 hero is a target too; an empty entry is not";
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Attack(red[0], targets[0]), Attack(red[1], targets[1])}))
        << "the last target gets nobody";
}

}  // namespace
