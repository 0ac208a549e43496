// "Go safety building" on the sample level with soldiers that obey orders: one building drawn
// per run among the first eight that qualify, the run without one, a unit without behaviour, and
// how each atom chooses its units.
#include "Game/TriggersSystem/Commands/Entity/SC_GoSafetyBuilding.h"

#include <gtest/gtest.h>

#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace {

using OrdersTest::OrdersFixture;

class GoSafetyBuildingTest : public OrdersFixture {
protected:
    void SetUp() override {
        OrdersFixture::SetUp();
        // A refuge needs both the building and the home extender; the cottage below has the home
        // alone and must not qualify.
        Define("refuge", R"({extenders {"building"} {"home"}})");
        Define("cottage", R"({extenders {"home"}})");
        // A unit with no behaviour extender, so there is nothing in it that could take an order.
        Define("peasant", R"({tags "unit"} {extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}})");
    }
    static xEntity::eEntity* Refuge(const char* type = "refuge", float x = 40.0f) {
        xEntity::eEntity* refuge = SpawnOf(type, "", x, 40.0f);
        // This is the tag the script texts name to find refuges, so every type made here, the
        // cottage included, is a candidate until its extenders are looked at.
        xEntity::Tagged(refuge, eTag("logovo"), true);
        return refuge;
    }
    static std::string Shelter(const xEntity::eEntity* unit, const xEntity::eEntity* refuge) { return Id(unit) + " shelter " + Id(refuge); }
};

TEST_F(GoSafetyBuildingTest, OneRunSendsEveryUnitToOneOfTheFirstEightRefuges) {
    std::vector<xEntity::eEntity*> refuges;
    // It is spawned ahead of the refuges and kept out of the vector: if it took one of the eight
    // places, the index worked out below would point at the wrong refuge.
    Refuge("cottage");  // a home without a building is never picked
    // Ten are made so that two lie beyond the limit; indices 8 and 9 must not be picked.
    for (int i = 0; i < 10; ++i) refuges.push_back(Refuge("refuge", 40.0f + i));
    for (uint32_t state = 0; state < 24; ++state) {
        SCOPED_TRACE(state);
        // Fresh units: one already on its way refuses the order again.
        std::vector<xEntity::eEntity*> units;
        for (int i = 0; i < 3; ++i) units.push_back(Soldier("k1", {"shelter"}, 10.0f + i, 10.0f));
        xRnd::synced.SetState(state);
        // Read after the state is set, so that the difference checked later comes from the run
        // alone.
        const uint32_t draws = xRnd::synced.Counter();
        // This repeats one step of the synced generator, wrapping at 32 bits, to foretell the
        // draw. For state 0 next is 715136305; shifted right by 8 that is 2793501, and modulo 8 it
        // gives refuge 5. State 1 gives refuge 1.
        const uint32_t next = state * 2147001325u + 715136305u;
        const xEntity::eEntity* picked = refuges[(next >> 8) % 8];
        Run(R"({sc_go_safety_building_tag "shelter" "logovo"})");
        // One draw serves the whole run. A draw for each unit would raise the counter by three and
        // could send the units to different refuges.
        EXPECT_EQ(xRnd::synced.Counter(), draws + 1);
        EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Shelter(units[0], picked), Shelter(units[1], picked), Shelter(units[2], picked)}));
        // Without the tag these units are left out of the next round, where they would be ordered
        // again along with the fresh ones.
        for (xEntity::eEntity* unit : units) xEntity::Tagged(unit, eTag("shelter"), false);
    }
}

TEST_F(GoSafetyBuildingTest, WithoutARefugeEveryUnitIsStillOrderedWithoutATarget) {
    Soldier("k1", {"shelter"});
    Soldier("k1", {"shelter"}, 12.0f, 10.0f);
    Refuge("cottage");
    const uint32_t draws = xRnd::synced.Counter();
    xConsole::eCapture console;
    Run(R"({sc_go_safety_building_tag "shelter" "logovo"})");
    // With no building to choose from the generator is not touched, so the synced sequence stays
    // where it was.
    EXPECT_EQ(xRnd::synced.Counter(), draws);
    EXPECT_TRUE(TakeOrders().empty());
    // Each behaviour says it has no building to go to.
    const std::vector<string> lines = console.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const string& line : lines) EXPECT_NE(line.find("target building not found"), string::npos) << line;
}

TEST_F(GoSafetyBuildingTest, AUnitWithoutBehaviourIsReportedAndTheDeadAreSkipped) {
    // The peasant and the fallen one are placed ahead of the soldier, so the order the soldier
    // still gets shows that neither ends the run.
    Soldier("k1", {"shelter"}, 10.0f, 10.0f, "peasant");
    Soldier("k1", {"shelter"}, 11.0f, 10.0f, "fallen");
    xEntity::eEntity* soldier = Soldier("k1", {"shelter"}, 12.0f, 10.0f);
    xEntity::eEntity* refuge = Refuge();
    xDebug::eCapture reports;
    Run(R"({sc_go_safety_building_tag "shelter" "logovo"})");
    // Exactly one report is expected, for the peasant; the dead unit is neither reported nor
    // ordered.
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Trying to set attack mode for entity with out behaviour"}));
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].level, 0);
    EXPECT_EQ(reports.Warnings()[0].file, "AI\\Tasks\\Utils\\Functional");
    EXPECT_EQ(reports.Warnings()[0].line, 105);
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Shelter(soldier, refuge)}));
}

TEST_F(GoSafetyBuildingTest, TheAtomsChooseTheirUnits) {
    Define("archer", R"({tags "unit"} {extenders {"entitynationality"} {"behaviour.soldierbehaviour"} {"unit"} {"ideath.unitdeath"}})");
    // With a single refuge the draw has one possible result, so the cases below depend on the
    // choice of units alone.
    xEntity::eEntity* refuge = Refuge();
    // The yard is round (32, 28) with radius 6.
    xEntity::eEntity* inYard = Soldier("k1", {}, 31.0f, 28.0f);
    xEntity::eEntity* archer = Soldier("k2", {}, 33.0f, 28.0f, "archer");
    xEntity::eEntity* outside = Soldier("k2", {"shelter"}, 10.0f, 10.0f);
    Name(outside, "runner");
    // The zone variant takes types, zone, kingdom and refuge tag. In the second case the outside
    // soldier comes before the archer, though spawned later, because units are taken type by type.
    // In the third the repeated type hands inYard the order twice: the first is obeyed, the second
    // refused, hence one order and one refusal.
    const struct {
        const char* text;
        std::vector<const xEntity::eEntity*> units;
        std::size_t refusals = 0;  // units handed the order again once on their way
    } cases[] = {
        {R"({sc_go_safety_building_zone "soldier archer" "tavern_yard" "" "logovo"})", {inYard, archer}},
        {R"({sc_go_safety_building_zone "soldier archer" "" "k2" "logovo"})", {outside, archer}},
        {R"({sc_go_safety_building_zone "soldier soldier" "nowhere" "k1" "logovo"})", {inYard}, 1},
        {R"({sc_go_safety_building_zone "soldier" "" "k9" "logovo"})", {}},
        {R"({sc_go_safety_building_tag "shelter" "logovo"})", {outside}},
        {R"({sc_go_safety_building_name "runner" "logovo"})", {outside}},
        {R"({sc_go_safety_building_name "nobody" "logovo"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        xConsole::eCapture console;
        Run(c.text);
        std::vector<std::string> expected;
        for (const xEntity::eEntity* unit : c.units) expected.push_back(Shelter(unit, refuge));
        EXPECT_EQ(TakeOrders(), expected);
        // A refusal writes one line, so this also shows that an unknown kingdom or name passes
        // without a word.
        EXPECT_EQ(console.Lines().size(), c.refusals);
        // A unit on its way refuses the same order: each case starts them idle.
        for (xEntity::eEntity* unit : {inYard, archer, outside}) Mind(unit).ResetTask();
    }
}

}  // namespace
