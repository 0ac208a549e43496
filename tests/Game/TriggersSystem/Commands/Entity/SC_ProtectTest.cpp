// "Protect entity" on the sample level with soldiers that obey orders: the protected entities
// spread over the protectors after a seeded shuffle, the radii, the protected ones dropped before
// the shuffle, a dead protector's turn, the protectors' raw type, the raw variant's gathering, and
// what each atom says about missing arguments.
#include "Game/TriggersSystem/Commands/Entity/SC_Protect.h"

#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace {

using OrdersTest::OrdersFixture;

class ProtectTest : public OrdersFixture {
protected:
    // Five red guards of k1 and two blue wards of k2.
    void AddGuards() {
        for (int i = 0; i < 5; ++i) red.push_back(Soldier("k1", {"red_guard"}, 10.0f + i, 10.0f));
        blue.push_back(Soldier("k2", {"ward"}, 30.0f, 27.0f));
        blue.push_back(Soldier("k2", {"ward"}, 33.0f, 29.0f));
    }
    static std::string Protect(const xEntity::eEntity* guard, const xEntity::eEntity* ward, const char* radii) {
        return Id(guard) + " protect " + Id(ward) + " " + radii;
    }

    std::vector<xEntity::eEntity*> red, blue;
};

TEST_F(ProtectTest, TheShuffledWardsGoRoundTheProtectors) {
    AddGuards();
    // From state 3 the one draw for two wards swaps them; from 0 it keeps them.
    const struct {
        uint32_t state;
        int first;
    } seeds[] = {{3, 1}, {0, 0}};
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.state);
        xRnd::synced.SetState(seed.state);
        const uint32_t draws = xRnd::synced.Counter();
        xConsole::eCapture console;
        Run(R"({sc_protect_tag "red_guard" "" 8.0 "" "ward" ""})");
        EXPECT_EQ(xRnd::synced.Counter(), draws + 1);
        const xEntity::eEntity* first = blue[seed.first];
        const xEntity::eEntity* second = blue[1 - seed.first];
        EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Protect(red[0], first, "8 10"), Protect(red[1], second, "8 10"),
                                                          Protect(red[2], first, "8 10"), Protect(red[3], second, "8 10"),
                                                          Protect(red[4], first, "8 10")}));
        EXPECT_TRUE(console.Lines().empty());
        for (xEntity::eEntity* guard : red) EXPECT_EQ(Mind(guard).CurrentStrategy(), Game::AI::Behaviour::GOLEM);
    }
}

TEST_F(ProtectTest, ShelteredAndDeadWardsAreDroppedBeforeTheShuffle) {
    AddGuards();
    Soldier("k2", {"lone"}, 31.0f, 28.0f, "sheltered");
    xEntity::eEntity* ward = Soldier("k2", {"lone"}, 30.0f, 27.0f);
    Soldier("k2", {"lone"}, 32.0f, 28.0f, "fallen");
    const uint32_t draws = xRnd::synced.Counter();
    Run(R"({sc_protect_tag "red_guard" "" 20.0 "" "lone" ""})");
    // One ward left: no draw, every protector on it.
    EXPECT_EQ(xRnd::synced.Counter(), draws);
    std::vector<std::string> expected;
    for (const xEntity::eEntity* guard : red) expected.push_back(Protect(guard, ward, "20 25"));
    EXPECT_EQ(TakeOrders(), expected);
}

TEST_F(ProtectTest, ADeadProtectorLosesItsTurnAndTheCursorMovesOn) {
    xEntity::eEntity* first = Soldier("k1", {"red_guard"});
    Soldier("k1", {"red_guard"}, 11.0f, 10.0f, "fallen");
    xEntity::eEntity* third = Soldier("k1", {"red_guard"}, 12.0f, 10.0f);
    blue.push_back(Soldier("k2", {"ward"}, 30.0f, 27.0f));
    blue.push_back(Soldier("k2", {"ward"}, 33.0f, 29.0f));
    xRnd::synced.SetState(0);
    Run(R"({sc_protect_tag "red_guard" "" 4.0 "" "ward" ""})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Protect(first, blue[0], "4 5"), Protect(third, blue[0], "4 5")}));
}

TEST_F(ProtectTest, TheProtectorsRawTypeNarrowsThem) {
    AddGuards();
    Define("archer", R"({tags "unit"} {extenders {"entitynationality"} {"behaviour.soldierbehaviour"} {"unit"} {"ideath.unitdeath"}})");
    xEntity::eEntity* archer = Soldier("k1", {"red_guard"}, 14.0f, 12.0f, "archer");
    xRnd::synced.SetState(0);
    Run(R"({sc_protect_tag "red_guard" "archer" 8.0 "" "ward" ""})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Protect(archer, blue[0], "8 10")}));
    // A type no protector has orders nobody and says nothing.
    xConsole::eCapture console;
    xDebug::eCapture reports;
    Run(R"({sc_protect_tag "red_guard" "knight" 8.0 "" "ward" ""})");
    EXPECT_TRUE(TakeOrders().empty());
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ProtectTest, TheRawVariantTakesTheKingdomsUnitsOfEachTypeListed) {
    AddGuards();
    Soldier("k1", {}, 20.0f, 20.0f);
    xRnd::synced.SetState(0);
    // Listed twice, k2's two soldiers are four wards for five protectors.
    const uint32_t draws = xRnd::synced.Counter();
    Run(R"({sc_protect_raw "red_guard" "" 8.0 "k2" "soldier soldier" ""})");
    EXPECT_EQ(xRnd::synced.Counter(), draws + 3);
    const std::vector<std::string> orders = TakeOrders();
    ASSERT_EQ(orders.size(), 5u);
    for (const std::string& order : orders)
        EXPECT_TRUE(order.ends_with(" protect " + Id(blue[0]) + " 8 10") || order.ends_with(" protect " + Id(blue[1]) + " 8 10")) << order;
}

TEST_F(ProtectTest, MissingArgumentsAndWardsAreReported) {
    AddGuards();
    const struct {
        const char* text;
        const char* console;
        const char* warning;
    } cases[] = {
        {R"({sc_protect_tag "" "" 8.0 "" "ward" ""})", "Can not execute sc_protect_tag script command. Protector_tag is empty!", nullptr},
        {R"({sc_protect_tag "red_guard" "" 8.0 "" "" ""})", "Can not execute sc_protect_tag script command. Protected_tag is empty!", nullptr},
        {R"({sc_protect_raw "red_guard" "" 8.0 "" "" ""})", "Can not execute sc_protect_tag script command. Protected_tag is empty!", nullptr},
        {R"({sc_protect_raw "" "" 8.0 "" "soldier" ""})", "Can not execute sc_protect_tag script command. Protector_tag is empty!", nullptr},
        {R"({sc_protect_tag "red_guard" "" 8.0 "k9" "nobody" "z"})", nullptr,
         "Can not find entity to protect in script command sc_protect_tag with protected_kingdom = <k9> and protected_tag = <nobody>"},
        // Wards that the zone or the kingdom leave out are not reported.
        {R"({sc_protect_tag "red_guard" "" 8.0 "k1" "ward" ""})", nullptr, nullptr},
        {R"({sc_protect_tag "red_guard" "" 8.0 "" "ward" "market"})", nullptr, nullptr},
        {R"({sc_protect_tag "red_guard" "" 8.0 "" 3 ""})", nullptr, "sc_protect_tag: type of expr5 is wrong <int> (req <string>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xConsole::eCapture console;
        xDebug::eCapture reports;
        Run(c.text);
        EXPECT_TRUE(TakeOrders().empty());
        // A warning shows on the console as well.
        if (!c.warning) {
            EXPECT_EQ(console.Lines(), c.console ? std::vector<string>{c.console} : std::vector<string>{});
        }
        EXPECT_EQ(reports.Texts(), c.warning ? std::vector<string>{c.warning} : std::vector<string>{});
    }
}

}  // namespace
