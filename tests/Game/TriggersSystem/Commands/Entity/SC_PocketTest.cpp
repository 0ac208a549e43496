// "Pocket" on the sample level with soldiers that obey orders: the nearest home that is no
// enemy's, the exit drawn for every unit and its door, exits without a home, a unit without a
// behaviour, and how each atom chooses its units.
#include "Game/TriggersSystem/Commands/Entity/SC_Pocket.h"

#include <gtest/gtest.h>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Diplomacy/DiplomacyRelation.h"
#include "OrdersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace {

using OrdersTest::OrdersFixture;

// Places soldiers, homes and exits by hand, runs a pocket command and compares the orders given,
// as text, with the expected home and door. The extenders of a building type decide its part: one
// with "home" can take units in or serve as an exit, one without it is passed over. Next to the
// orders the tests count draws of the synced random source, because the number of draws is part of
// the behaviour they pin down. TakeOrders() empties the record, so a later run in the same test is
// judged by itself.
class PocketTest : public OrdersFixture {
protected:
    void SetUp() override {
        OrdersFixture::SetUp();
        const std::string building = R"({"building"} {"entitynationality"} {"entityclasses" "building"})";
        // Every door is 5 below its building.
        const std::string door = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -5.0 0.0}}}})";
        // A lodge has a door and a home, a hut has the door but no home, a doorless has the home
        // but no door bone. The shared text holds just the common extender entries, so each of
        // these definitions opens and closes the extenders block itself.
        Define("lodge", door + R"( {extenders )" + building + R"( {"home"}})");
        Define("hut", door + R"( {extenders )" + building + R"(})");
        Define("doorless", R"({skeleton {bone "root"}} {extenders )" + building + R"( {"home"}})");
        // Having the unit extender but no soldier behaviour makes this a unit that can be gathered
        // but not ordered.
        Define("peasant", R"({tags "unit"} {extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}})");
    }
    static xEntity::eEntity* Building(const char* type, const char* kingdom, float x, float y, const char* tag) {
        xEntity::eEntity* building = SpawnOf(type, kingdom, x, y);
        xEntity::Tagged(building, eTag(tag), true);
        return building;
    }
    static std::string Home(const xEntity::eEntity* unit, const xEntity::eEntity* home, const char* door) {
        return Id(unit) + " home " + Id(home) + " " + door;
    }
};

TEST_F(PocketTest, TheNearestHomeThatIsNoEnemysTakesTheUnitByTheExitsDoor) {
    Game::Diplomacy::Diplomacy::Get()->SetRelation(Game::KingdomDescriptor(eTag("k1")), Game::KingdomDescriptor(eTag("k2")),
                                                   Game::Diplomacy::ENEMY);
    xEntity::eEntity* unit = Soldier("k1", {"pocket"}, 10.0f, 10.0f);
    Building("hut", "k1", 11.0f, 10.0f, "home_in");     // no home, however near
    Building("lodge", "k2", 5.0f, 10.0f, "home_in");    // an enemy's
    Building("lodge", "k1", 22.0f, 10.0f, "home_in");   // 12 away
    xEntity::eEntity* home = Building("lodge", "k3", 20.0f, 10.0f, "home_in");  // 10 away
    Building("lodge", "", 60.0f, 70.0f, "exit");
    const uint32_t draws = xRnd::synced.Counter();
    xConsole::eCapture console;
    Run(R"({sc_pocket_tag "pocket" "home_in" "exit"})");
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Home(unit, home, "60,65")}));
    // One unit costs one draw even with a single exit to choose from, so the synced sequence moves
    // on by the number of units, not of choices.
    EXPECT_EQ(xRnd::synced.Counter(), draws + 1);
    EXPECT_EQ(Mind(unit).CurrentStrategy(), Game::AI::Behaviour::GOLEM);
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(PocketTest, EveryUnitDrawsAnExitAndOnlyExitsWithAHomeCount) {
    xEntity::eEntity* first = Soldier("k1", {"pocket"}, 10.0f, 10.0f);
    xEntity::eEntity* second = Soldier("k1", {"pocket"}, 12.0f, 10.0f);
    xEntity::eEntity* last = Soldier("k1", {"pocket"}, 14.0f, 10.0f);
    xEntity::eEntity* home = Building("lodge", "k1", 20.0f, 10.0f, "home_in");
    Building("hut", "", 40.0f, 40.0f, "exit");
    Building("lodge", "", 50.0f, 40.0f, "exit");
    Building("hut", "", 60.0f, 40.0f, "exit");
    const uint32_t draws = xRnd::synced.Counter();
    Run(R"({sc_pocket_tag "pocket" "home_in" "exit"})");
    // The huts at 40 and 60 drop out for lack of a home, so whatever is drawn leads to the lodge
    // at (50, 40), whose door 5 below it is at 50,35.
    EXPECT_EQ(TakeOrders(),
              (std::vector<std::string>{Home(first, home, "50,35"), Home(second, home, "50,35"), Home(last, home, "50,35")}));
    EXPECT_EQ(xRnd::synced.Counter(), draws + 3);

    // Without a home every unit is left alone, each still drawing its exit.
    xEntity::Tagged(home, eTag("home_in"), false);
    Run(R"({sc_pocket_tag "pocket" "home_in" "exit"})");
    EXPECT_TRUE(TakeOrders().empty());
    EXPECT_EQ(xRnd::synced.Counter(), draws + 6);
}

TEST_F(PocketTest, WithoutAnExitThatHasAHomeTheRunSaysSoOnceAndOrdersNobody) {
    Soldier("k1", {"pocket"}, 10.0f, 10.0f);
    Soldier("k1", {"pocket"}, 12.0f, 10.0f);
    Building("lodge", "k1", 20.0f, 10.0f, "home_in");
    Building("hut", "", 40.0f, 40.0f, "exit");
    // The tag finds a hut without a home, and the empty tag gives no usable exit either. In both
    // cases the exits are judged before a unit draws, so the counter stays put.
    for (const char* exitTag : {"exit", ""}) {
        SCOPED_TRACE(exitTag);
        const uint32_t draws = xRnd::synced.Counter();
        xConsole::eCapture console;
        Run(std::string(R"({sc_pocket_tag "pocket" "home_in" ")") + exitTag + R"("})");
        EXPECT_TRUE(TakeOrders().empty());
        EXPECT_EQ(console.Lines(),
                  (std::vector<string>{"Sewers have not Home extender . Can't execute pocket trigger! Please check sewers defenition!"}));
        EXPECT_EQ(xRnd::synced.Counter(), draws);
    }
    // A run that gathered nobody says nothing.
    xConsole::eCapture console;
    // With units gathered, the empty exit tag brought the message above; silence here means that
    // an empty gathering ends the run first.
    Run(R"({sc_pocket_tag "nobody" "home_in" ""})");
    EXPECT_TRUE(console.Lines().empty());
}

TEST_F(PocketTest, AUnitWithoutBehaviourIsReportedAndTheOthersGo) {
    xEntity::eEntity* peasant = Soldier("k1", {"pocket"}, 10.0f, 10.0f, "peasant");
    xEntity::eEntity* soldier = Soldier("k1", {"pocket"}, 12.0f, 10.0f);
    xEntity::eEntity* home = Building("lodge", "k1", 20.0f, 10.0f, "home_in");
    // An exit without a door sends the units to the exit itself.
    Building("doorless", "", 40.0f, 30.0f, "exit");
    xDebug::eCapture reports;
    Run(R"({sc_pocket_tag "pocket" "home_in" "exit"})");
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"Trying to set attack mode for entity with out behaviour"}));
    EXPECT_EQ(TakeOrders(), (std::vector<std::string>{Home(soldier, home, "40,30")}));
    (void)peasant;
}

TEST_F(PocketTest, TheAtomsChooseTheirUnits) {
    Define("archer", R"({tags "unit"} {extenders {"entitynationality"} {"behaviour.soldierbehaviour"} {"unit"} {"ideath.unitdeath"}})");
    xEntity::eEntity* home = Building("lodge", "", 20.0f, 10.0f, "home_in");
    Building("lodge", "", 40.0f, 40.0f, "exit");
    // The yard is round (32, 28) with radius 6.
    xEntity::eEntity* inYard = Soldier("k1", {}, 31.0f, 28.0f);
    xEntity::eEntity* archer = Soldier("k2", {}, 33.0f, 28.0f, "archer");
    xEntity::eEntity* outside = Soldier("k2", {"pocket"}, 10.0f, 10.0f);
    Name(outside, "runner");
    const std::string door = " 40,35";
    // Expected orders follow the listed types, not creation: "soldier archer" for k2 puts outside
    // first though the archer was made before it. The type "Soldier" matches in spite of its
    // capital, and the unknown zone nowhere sets no limit, so the kingdom picks inYard out of the
    // two soldiers.
    const struct {
        const char* text;
        std::vector<const xEntity::eEntity*> units;
    } cases[] = {
        {R"({sc_pocket_zone "soldier archer" "tavern_yard" "" "home_in" "exit"})", {inYard, archer}},
        {R"({sc_pocket_zone "soldier archer" "" "k2" "home_in" "exit"})", {outside, archer}},
        {R"({sc_pocket_zone "Soldier" "nowhere" "k1" "home_in" "exit"})", {inYard}},
        {R"({sc_pocket_tag "pocket" "home_in" "exit"})", {outside}},
        {R"({sc_pocket_name "runner" "home_in" "exit"})", {outside}},
        {R"({sc_pocket_name "nobody" "home_in" "exit"})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Run(c.text);
        std::vector<std::string> expected;
        for (const xEntity::eEntity* unit : c.units) expected.push_back(Id(unit) + " home " + Id(home) + door);
        EXPECT_EQ(TakeOrders(), expected);
    }
}

}  // namespace
