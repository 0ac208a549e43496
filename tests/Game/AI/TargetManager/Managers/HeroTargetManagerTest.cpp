// A hero scores its quests and tasks: flag prizes shared among the heroes on the order, the
// distance, the danger of the place, the loot and the gold of a theft, the statue's pull; the
// global factors come from the factor file.
#include "Game/AI/TargetManager/Managers/HeroTargetManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/AI/TargetManager/AllureTerms.h"
#include "Game/AI/TargetManager/HeroAllureFactors.h"
#include "Game/AI/TargetManager/TargetManagerTunables.h"
#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/Flags/FlagKind.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Builds a level 5 hero of "red" and a "blue" shed 10 away, then compares the score the manager
// gives a target for a named task with a sum worked out by hand. Most scores are a gain minus the
// distance, where a flag's prize is divided by level + 5 and by the number of heroes on the order.
// Orders, the statue and the level belong to the world and are read anew at each Evaluate, so a
// test changes one of them and scores again. The later tests take the danger term and the reading
// of the factor file on their own, without a world.
class HeroTargetManagerTest : public HeroTasks {
protected:
    void SetUp() override {
        HeroTasks::SetUp();
        HeroAllureFactors::Reset();
        Define("scorer", R"({skeleton {bone "root"}}
            {extenders {"ideath.testdeath"} {"level" {maxlevel 40}} {"entitynationality"} {"entityclasses" "unit" "hero"} {"unit"} {"notify_log"}})");
        hero = Scorer(Vec3());
        Game::Level::SetLevel(Game::FindExtender<Game::Level>(hero), 5);
        manager.SetOwner(hero);
        target = Place("shed", "blue", Vec3(10.0f, 0.0f, 0.0f));
    }
    void TearDown() override {
        // The statue and the factors are shared state that would change the scores of later tests.
        // They are put back before the base TearDown, while the kingdom can still be looked up.
        Kingdoms().FindKingdom(K("red"))->SetExistStatue(false);
        HeroAllureFactors::Reset();
        HeroTasks::TearDown();
    }
    float Score(const char* taskId) { return manager.Evaluate(target, taskId); }
    static xEntity::eEntity* Scorer(const Vec3& at) {
        xEntity::eEntity* unit = Spawn("scorer");
        unit->SetPlacement(&at, nullptr);
        Game::EntityNationality::Find(unit)->SetFatherland(K("red"));
        return unit;
    }

    HeroTargetManager manager;
    xEntity::eEntity* hero = nullptr;
    xEntity::eEntity* target = nullptr;
};

TEST_F(HeroTargetManagerTest, AttackQuestSharesThePrizeByLevelAndHeroesLessTheDistance) {
    Game::Flags::Flag* flag = Reward("red", target, Game::Flags::KIND_ATTACK, 100.0f);
    ASSERT_NE(flag, nullptr);
    EXPECT_NEAR(Score("AttackQuest"), 100.0f / (10.0f * 1.0f) - 10.0f, 1e-4f) << "nobody on it, level 5, 10 away, safe";
    EXPECT_NEAR(Score("ProtectQuest"), -10.0f, 1e-4f) << "no protect order: distance only";
    // The statue multiplies the flag's share, not the whole score: 100 / 10 * 1.2 = 12, and the 10
    // of distance comes off unchanged.
    Kingdoms().FindKingdom(K("red"))->SetExistStatue(true);
    EXPECT_NEAR(Score("AttackQuest"), 12.0f - 10.0f, 1e-4f) << "the statue pulls 1.2 times";
}

TEST_F(HeroTargetManagerTest, LevelIsCappedInTheFlagTermsAndHeroesCountUpToTwenty) {
    Game::Flags::Flag* flag = Reward("red", target, Game::Flags::KIND_ATTACK, 100.0f);
    ASSERT_NE(flag, nullptr);
    // Uncapped, the divisor would be 40 and the share 2.5; with the level held at 20 it is 25 and
    // the share 4.
    Game::Level::SetLevel(Game::FindExtender<Game::Level>(hero), 35);
    EXPECT_NEAR(Score("AttackQuest"), 100.0f / 25.0f - 10.0f, 1e-4f) << "level 35 counts as 20";
    Game::Level::SetLevel(Game::FindExtender<Game::Level>(hero), 5);
    Game::Flags::Order* order = flag->GetOrder(*Kingdoms().FindKingdom(K("red")));
    ASSERT_NE(order, nullptr);
    // The level divisor is 10 again, and 20 counted heroes make the share 100 / 200 = 0.5.
    // Counting all 25 would give 0.4, well outside the tolerance.
    for (int i = 0; i < 25; ++i) order->AddHero(Scorer(Vec3(-50.0f, 0.0f, 0.0f)));
    EXPECT_NEAR(Score("AttackQuest"), 100.0f / (10.0f * 20.0f) - 10.0f, 1e-4f) << "25 heroes divide by 20 only";
}

TEST_F(HeroTargetManagerTest, OtherKingdomsOrdersAndFlaglessTargetsGiveNoFlagValue) {
    // The flag is on the target, but its order belongs to green while the hero serves red, so just
    // the distance is left.
    ASSERT_NE(Reward("green", target, Game::Flags::KIND_ATTACK, 100.0f), nullptr);
    EXPECT_NEAR(Score("AttackQuest"), -10.0f, 1e-4f);
    // The full distance to this point would be 5; along the ground it is 4.
    xEntity::eEntity* bare = Place("shed", "blue", Vec3(0.0f, 4.0f, 3.0f));
    EXPECT_NEAR(manager.Evaluate(bare, "AttackQuest"), -4.0f, 1e-4f) << "height is not distance";
}

TEST_F(HeroTargetManagerTest, TheftNeedsGoldAndCastingIsAFixedPull) {
    // The vault needs a cash machine for the theft score and a prime cost for the loot score. It
    // has no flag, so neither result is mixed with a prize.
    Define("vault", R"({skeleton {bone "root"}} {extenders {"building" {cashmachine {base {acceptablecards {tax "hero"}}}}} {"entitynationality"}
                       {"ideath.testdeath"} {"entityclasses" "building"} {"entityprimecost" {cost 100.0}}})");
    xEntity::eEntity* vault = Place("vault", "blue", Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_NEAR(manager.Evaluate(vault, "TheftTask"), -10.0f, 1e-4f) << "no gold in it: no theft gain";
    EXPECT_NEAR(manager.Evaluate(vault, "CollectLootTask"), 100.0f / 10.0f - 10.0f, 1e-4f) << "loot = cost / (level + 5)";
    SetCash(vault, 40.0f);
    EXPECT_NEAR(manager.Evaluate(vault, "TheftTask"), 10.0f - 10.0f, 1e-4f);
    // The factor is looked up by the target's entity class and applies to the gain before the
    // distance is taken off: 10 * 3 - 10 = 20.
    manager.theftRelations[eTag("building")] = 3.0f;
    EXPECT_NEAR(manager.Evaluate(vault, "TheftTask"), 30.0f - 10.0f, 1e-4f) << "the relation of its class multiplies";
    // Distance plays no part here: the shed, the vault and the hero itself all score 50.
    for (xEntity::eEntity* candidate : {target, vault, hero}) EXPECT_FLOAT_EQ(manager.Evaluate(candidate, "CastingTask"), 50.0f);
}

TEST_F(HeroTargetManagerTest, UnknownTaskIsReportedAndScoresNothing) {
    xDebug::eCapture reports;
    EXPECT_EQ(Score("DanceTask"), 0.0f);
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"Udefined task id [DanceTask]."}));
}

// The expected values fit the third argument minus the fourth divided by the level: 1 - 10 / 1 =
// -9 and 1 - 10 / 5 = -1. Level 0 would divide by zero without the lower bound of 1. In the last
// case 5 - 10 / 5 = 3 is positive and is held to 0.
TEST(HeroAllureTerms, DangerStaysFiniteWhateverTheLevel) {
    for (int level : {-1, 0, 1}) {
        const float danger = Allure::DangerTerm(1.0f, 1.0f, 1.0f, 10.0f, level);
        EXPECT_TRUE(std::isfinite(danger)) << level;
        EXPECT_FLOAT_EQ(danger, -9.0f) << "a level below 1 counts as 1: " << level;
    }
    EXPECT_FLOAT_EQ(Allure::DangerTerm(1.0f, 1.0f, 1.0f, 10.0f, 5), -1.0f);
    EXPECT_FLOAT_EQ(Allure::DangerTerm(1.0f, 1.0f, 5.0f, 10.0f, 5), 0.0f) << "never a gain";
}

TEST(HeroAllureFactorsFile, KeysGivenAreReadTheOthersStayAtOne) {
    HeroAllureFactors factors;
    // An unknown key in the block is passed over without an error, and a factor the file does not
    // mention keeps its default of 1.
    auto reader = xIo::xSdl::eReader::FromText(R"({ {allure_factors {dist 2.0} {flag_attack 0.5} {unknown 3.0}} })", "factors.set");
    factors.Load(reader);
    EXPECT_FLOAT_EQ(factors.dist, 2.0f);
    EXPECT_FLOAT_EQ(factors.flagAttack, 0.5f);
    EXPECT_FLOAT_EQ(factors.loot, 1.0f);
    EXPECT_FLOAT_EQ(factors.research, 1.0f);
}

// In all three texts the valid dist of 2 comes before the damage: a negative factor, a string in
// place of a number, and a missing end. That dist still reads 1 afterwards means values take
// effect only once the whole file has been read.
TEST(HeroAllureFactorsFile, AMalformedFileNamesFileAndLineAndChangesNothing) {
    for (const char* text : {"{ {allure_factors {dist 2.0} {loot -1.0}} }", "{ {allure_factors {dist 2.0}\n {loot \"x\"}} }",
                             "{ {allure_factors {dist 2.0}"}) {
        HeroAllureFactors factors;
        auto reader = xIo::xSdl::eReader::FromText(text, "bad.set");
        try {
            factors.Load(reader);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "bad.set");
            EXPECT_GE(error.Line(), 1);
        }
        EXPECT_FLOAT_EQ(factors.dist, 1.0f) << text;
    }
}

}  // namespace
}  // namespace HeroTasksTest
