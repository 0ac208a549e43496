// The monsters', peasants' and tax collectors' scorers: a peasant prefers the building it visits
// (a candidate without home or building part is reported and scores nothing), a collector the
// home that lists it, and a monster's loot follows its relations whatever their sign.
#include <gtest/gtest.h>

#include "Game/AI/TargetManager/HeroMonsterAllureFactors.h"
#include "Game/AI/TargetManager/Managers/HeroMonsterTargetManager.h"
#include "Game/AI/TargetManager/Managers/PeasantTargetManager.h"
#include "Game/AI/TargetManager/Managers/TaxerTargetManager.h"
#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/EntityExtenders/Home.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Reader.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Gives one "red" unit to three kinds of manager in turn and checks the score each returns for
// barns placed at easy distances, such as 5 for the offset (3, 4). The managers differ in what
// outweighs distance: a visited building for the peasant, the home and the gold for the collector,
// the class relations for the monster. Whether a building is visited is recorded in its home
// extender, so a test registers the unit there before it scores.
class OtherTargetManagersTest : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        HeroMonsterAllureFactors::Reset();
        Define("worker", R"({skeleton {bone "root"}} {extenders {"ideath.testdeath"} {"entitynationality"} {"entityclasses" "unit"} {"unit"}})");
        Define("barn", R"({skeleton {bone "root"}} {extenders {"building" {cashmachine {base {acceptablecards {tax "hero"}}}}} {"home"} {"entitynationality"} {"ideath.testdeath"}
                          {"entityclasses" "building" "farm"} {"entityprimecost" {cost 80.0}}})");
        unit = Spawn("worker");
        Game::EntityNationality::Find(unit)->SetFatherland(K("red"));
    }
    void TearDown() override {
        // These factors are global, so they are reset on both sides of a test.
        HeroMonsterAllureFactors::Reset();
        HeroTasks::TearDown();
    }
    xEntity::eEntity* unit = nullptr;
};

TEST_F(OtherTargetManagersTest, APeasantPrefersTheBuildingItVisitsOverRepairs) {
    PeasantTargetManager peasant;
    peasant.SetOwner(unit);
    // The visited barn is put much farther away than the worn one, 30 against 5, so its higher
    // score cannot come from being near.
    xEntity::eEntity* visited = Place("barn", "red", Vec3(30.0f, 0.0f, 0.0f));
    xEntity::eEntity* worn = Place("barn", "red", Vec3(3.0f, 4.0f, 0.0f));
    Game::FindExtender<Game::Home>(visited)->AddVisitor(unit);
    Game::Utils::Brownie& brownie = Game::Building::FromEntity(worn)->GetBrownie();
    brownie.SetMood(40.0f);
    // The need is what the mood lacks to its maximum. It is taken from the object, so the test
    // holds whatever that maximum is, provided it lies above 40.
    const float need = brownie.Mood().Max() - brownie.Mood().Value();
    ASSERT_GT(need, 0.0f);
    // A visited building scores a flat 1000 for the repair task; neither its distance of 30 nor
    // its own mood enters.
    EXPECT_FLOAT_EQ(peasant.Evaluate(visited, "RepairBuildingTask"), 1000.0f);
    EXPECT_FLOAT_EQ(peasant.Evaluate(worn, "RepairBuildingTask"), need);
    peasant.building = 2.0f;
    // The factor scales the repair need, and the distance of 5 is still not taken off; it shows
    // only in the fear task below.
    EXPECT_FLOAT_EQ(peasant.Evaluate(worn, "RepairBuildingTask"), 2.0f * need);
    EXPECT_FLOAT_EQ(peasant.Evaluate(worn, "GoSafetyBuildingFearTask"), -5.0f);
}

TEST_F(OtherTargetManagersTest, ACandidateWithoutHomeOrBuildingIsReportedAndScoresNothing) {
    PeasantTargetManager peasant;
    peasant.SetOwner(unit);
    Define("rock", R"({skeleton {bone "root"}} {extenders {"entitynationality"}})");
    xEntity::eEntity* rock = Place("rock", "red", Vec3(3.0f, 4.0f, 0.0f));
    xDebug::eCapture reports;
    EXPECT_EQ(peasant.Evaluate(rock, "RepairBuildingTask"), 0.0f) << "not visited, no repair need";
    // Both lookups are made even though the first one fails: the home is asked for first, to see
    // whether the unit visits, then the building, for the repair need. A missing part costs a
    // report and counts as nothing.
    ASSERT_EQ(reports.Texts().size(), 2u);
    EXPECT_NE(reports.Texts()[0].find("Cannot find 'Home' extender"), std::string::npos) << reports.Texts()[0];
    EXPECT_NE(reports.Texts()[1].find("Cannot find 'Building' extender"), std::string::npos) << reports.Texts()[1];
}

TEST_F(OtherTargetManagersTest, ACollectorScoresItsHomeTenThousandBeforeDistance) {
    TaxerTargetManager taxer;
    taxer.SetOwner(unit);
    xEntity::eEntity* home = Place("barn", "red", Vec3(3.0f, 4.0f, 0.0f));
    xEntity::eEntity* rich = Place("barn", "red", Vec3(0.0f, 10.0f, 0.0f));
    Game::FindExtender<Game::Home>(home)->AddVisitor(unit);
    SetCash(rich, 300.0f);
    // The bonus is so large that the collector's home wins over any ordinary distance or sum of
    // gold, while distance still separates equal candidates.
    EXPECT_FLOAT_EQ(taxer.Evaluate(home, "PayDutyTask"), 10000.0f - 5.0f);
    // The gold in the barn counts one to one against the distance: 300 - 10 = 290. The same barn
    // scores -10 for the safety task, where its gold has no weight.
    EXPECT_FLOAT_EQ(taxer.Evaluate(rich, "CollectDutyTask"), 300.0f - 10.0f);
    EXPECT_FLOAT_EQ(taxer.Evaluate(rich, "GoSafetyBuildingTask"), -10.0f);
    xDebug::eCapture reports;
    // The repair task belongs to the peasant; here it is reported as unknown and scores 0, without
    // even the distance.
    EXPECT_EQ(taxer.Evaluate(rich, "RepairBuildingTask"), 0.0f);
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"Udefined task id [RepairBuildingTask]."}));
}

TEST_F(OtherTargetManagersTest, AMonstersLootFollowsItsRelationsEvenNegative) {
    HeroMonsterTargetManager monster;
    monster.SetOwner(unit);
    // The relations are a flat list of class and factor in pairs. "farm" comes twice with opposite
    // signs, so the score below also tells which of the two was kept.
    auto definition = xIo::xSdl::eReader::FromText(R"({allurefactors {cl_dist 2.0} {loot 9.0}} {relations "farm" -1.0 "farm" 5.0})", "m.def");
    monster.Load(definition);
    EXPECT_FLOAT_EQ(monster.clDist, 2.0f);
    EXPECT_EQ(monster.relations.size(), 1u) << "a repeated class keeps its first factor";
    xEntity::eEntity* barn = Place("barn", "blue", Vec3(3.0f, 4.0f, 0.0f));
    // Without a level the loot divides by 4: 80 / 4 = 20, times -1.
    EXPECT_FLOAT_EQ(monster.Evaluate(barn, "AttackEntityTask"), -10.0f - 20.0f);
    // The buff task has no loot part, so what remains is the distance of 5 times the factor 2.
    EXPECT_FLOAT_EQ(monster.Evaluate(barn, "BuffEntityTask"), -10.0f);
}

}  // namespace
}  // namespace HeroTasksTest
