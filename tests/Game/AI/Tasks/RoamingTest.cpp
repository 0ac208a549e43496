// The roaming tasks: the wander point's distance and direction (the draws in their order) for the
// hunting tunables and for a hero's minDistance and maxDistance given in either order or missing,
// the looks for work while walking only (heal before buff, attack and loot; buff before attack),
// the fight against an attacker left to a busy attack, and the saved forms.
#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/Tasks/HeroTasksFixture.h"
#include "Game/AI/Tasks/HuntingTask/HuntingTask.h"
#include "Game/AI/Tasks/SearchAdventureTask/SearchAdventureTask.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Units/RPGParamsDB.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Delete.h"
#include "support/SdlRoundTrip.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Where the walk of a roam started now by the unit must lead, from a copy of the generator: the
// distance's draw first, then the direction's.
Vec2 ExpectedWanderPoint(const xEntity::eEntity* unit, float least, float greatest) {
    // The draws are made on a copy, so the prediction leaves the shared generator where it was and
    // the roam's own draws that follow give the same values. It must therefore be called before
    // the Activate whose walk it predicts.
    xRnd::eGenerator copy = *xRnd::randomizer;
    const float distance = least + (greatest - least) * copy.Fraction();
    // The divisor is 2^24, which makes the draw a fraction of a full turn: a draw of 4194304 gives
    // 0.25, an angle of about 1.571 and so a point straight along +y.
    const float angle = 6.2831853f * static_cast<float>(copy.Next()) / 16777216.0f;
    return unit->Position().XY() + Vec2(std::cos(angle), std::sin(angle)) * distance;
}

TEST_F(HeroTasks, WanderPointsLieBetweenTheBoundsInTheDrawnDirection) {
    // This database stands in for the fixture's table only while the two heroes are defined and
    // made. The first record gives its bounds the wrong way round and the second has no AIParams
    // at all. The table is put back before the monster is made.
    Game::RPGParamsDB adventurers;
    adventurers.LoadFromRoot(UnitsTest::Document(R"(<P><G>
        <Unit type="adventurer" maxHealth="100"><AIParams><SearchAdventureTask minDistance="30" maxDistance="10"/></AIParams></Unit>
        <Unit type="drifter" maxHealth="100"/>
        </G></P>)")->GetRoot());
    Game::RPGParamsDB::SetInstance(&adventurers);
    DefineHero("adventurer", R"({action {name "shot"}})", "", R"("unit")");
    DefineHero("drifter", R"({action {name "shot"}})", "", R"("unit")");
    xEntity::eEntity* adventurer = Make("adventurer", "red", Vec3(5.0f, 5.0f, 0.0f));
    xEntity::eEntity* drifter = Make("drifter", "red", Vec3(-5.0f, 5.0f, 0.0f));
    Game::RPGParamsDB::SetInstance(&table);
    xEntity::eEntity* monster = Make("sentry", "blue", Vec3(50.0f, 50.0f, 0.0f));

    // Each case names the bounds after ordering: minDistance 30 with maxDistance 10 must act as 10
    // to 30, so a fraction of 0.5 gives 10 + 20 * 0.5 = 20. With both values missing the distance
    // is 0 and the target is the unit's own position.
    struct Case {
        const char* name;
        xEntity::eEntity* unit;
        float least;
        float greatest;
        std::function<std::unique_ptr<RoamingTask>()> make;
    } cases[] = {
        {"hunting", monster, 12.0f, 20.0f, [&] { return TaskOf<HuntingTask>(monster); }},
        {"min 30, max 10", adventurer, 10.0f, 30.0f, [&] { return TaskOf<SearchAdventureTask>(adventurer); }},
        {"no values", drifter, 0.0f, 0.0f, [&] { return TaskOf<SearchAdventureTask>(drifter); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<RoamingTask> roam = c.make();
        for (int i = 0; i < 20; ++i) {
            // The prediction and the counter are both taken before Activate, which moves the
            // shared generator on.
            const Vec2 expected = ExpectedWanderPoint(c.unit, c.least, c.greatest);
            const uint32_t draws = xRnd::randomizer->Counter();
            roam->Activate();
            // Exactly two draws are spent, even in the case whose bounds are both 0 and whose
            // direction makes no difference. A skipped draw would shift the values of whatever
            // draws next.
            EXPECT_EQ(xRnd::randomizer->Counter(), draws + 2);
            ASSERT_EQ(roam->GetCurrentTask(), &roam->Walk());
            const Vec2 target = roam->Walk().Target();
            EXPECT_NEAR(target.x, expected.x, 1e-3f);
            EXPECT_NEAR(target.y, expected.y, 1e-3f);
            // The bounds are checked apart from the predicted point, so a mistake made alike in
            // the prediction and in the task would still show when it leaves the range.
            const float distance = (target - c.unit->Position().XY()).Length();
            EXPECT_GE(distance, c.least - 1e-3f);
            EXPECT_LE(distance, c.greatest + 1e-3f);
            // Ending the roam lets the next pass activate the same task again and get a new wander
            // point from two new draws.
            roam->Deactivate();
        }
    }
    DefineHero("nobody", R"({action {name "shot"}})", "", R"("unit")");
    // This hero's type is in neither database set up here, so its distances cannot be looked up.
    // The capture starts after the hero is made and so holds only what is reported from Activate
    // on.
    auto lost = TaskOf<SearchAdventureTask>(Make("nobody", "red"));
    xDebug::eCapture reports;
    lost->Activate();
    ASSERT_FALSE(reports.Errors().empty()) << "a hero without its unit type's record is reported";
    EXPECT_EQ(reports.Errors()[0].text, "unitClass != NULL");
    EXPECT_EQ(lost->Walk().Target(), Vec2()) << "and walks nowhere";
}

// Each round offers the expected work and everything that ranks below it, so the choice proves the
// ranking and not merely that the work was noticed.
TEST_F(HeroTasks, ASearchingHeroHealsBeforeItAttacksAndAttacksBeforeItCollectsLoot) {
    // The order matters twice: the comparisons below use it as the ranking, and its values index
    // the array of expected tasks.
    enum Work { HEAL, ATTACK, LOOT, NOTHING };
    for (Work expected : {HEAL, ATTACK, LOOT, NOTHING}) {
        SCOPED_TRACE(expected);
        // The rounds lie 100 apart, at x = 0, 100, 200 and 300, because the allies, enemies and
        // coins of earlier rounds are not removed and must not offer work to a later hero.
        xEntity::eEntity* hero = Make("paladin", "red", Vec3(100.0f * static_cast<float>(expected), 0.0f, 0.0f));
        const Vec3 here = hero->Position();
        // The conditions add up: HEAL places the wounded ally, the enemy and the coin, ATTACK the
        // enemy and the coin, LOOT the coin alone, and NOTHING none of them.
        if (expected <= HEAL) Game::FindExtender<Game::Health>(Make("brute", "red", here + Vec3(4.0f, 0.0f, 0.0f)))->SetValue(50.0f);
        if (expected <= ATTACK) Make("brute", "blue", here + Vec3(0.0f, 6.0f, 0.0f));
        if (expected <= LOOT) {
            xEntity::eEntity* coin = Spawn("coin");
            MoveTo(coin, here.x - 5.0f, here.y);
        }
        // The look around follows the placing, so that the hero can know of its neighbours when
        // the first Update chooses.
        LookAround(hero);
        auto search = TaskOf<SearchAdventureTask>(hero);
        search->Activate();
        EXPECT_EQ(search->Update(), TASK_WORKING) << "the first look comes at once";
        // The entries must stay in the order of Work. NOTHING, with value 3, picks the walk.
        const Task* chosen[] = {&search->Heal(), &search->Attack(), &search->Collect(), &search->Walk()};
        EXPECT_EQ(search->GetCurrentTask(), chosen[expected]);
        search->Deactivate();
        Kill(hero);
    }
}

// One hunt is followed from its walk through a fight to its end, with a second brute brought in to
// tempt it away from its first target.
TEST_F(HeroTasks, AHunterLooksForWorkOnlyWhileWalkingAndLeavesAnAttackerToItsBusyAttack) {
    xEntity::eEntity* hunter = Make("sentry", "blue", Vec3(0.0f, 0.0f, 0.0f));
    auto hunt = TaskOf<HuntingTask>(hunter);
    hunt->Activate();
    EXPECT_EQ(hunt->Update(), TASK_WORKING);
    EXPECT_EQ(hunt->GetCurrentTask(), &hunt->Walk()) << "nobody in sight";
    xEntity::eEntity* prey = Make("brute", "red", Vec3(10.0f, 0.0f, 0.0f));
    LookAround(hunter);
    // Time has to pass before the next look is due, unlike the first one, which comes with the
    // first Update. The clock counts milliseconds, so this is half a second.
    eQuantImpl::current += 500;
    EXPECT_EQ(hunt->Update(), TASK_WORKING);
    ASSERT_EQ(hunt->GetCurrentTask(), &hunt->Attack());
    EXPECT_EQ(hunt->Attack().Target(), prey);

    // This brute stands at 5 while the prey stands at 10, so a fresh look would have a nearer
    // target to choose.
    xEntity::eEntity* other = Make("brute", "red", Vec3(5.0f, 0.0f, 0.0f));
    LookAround(hunter);
    eQuantImpl::current += 500;
    hunt->Update();
    EXPECT_EQ(hunt->Attack().Target(), prey) << "no new look while fighting";
    // The result says that the attack was dealt with, not that the target changed: the running
    // attack takes the call and keeps its prey.
    EXPECT_TRUE(hunt->HandleAttack(other));
    EXPECT_EQ(hunt->Attack().Target(), prey) << "an armed target keeps the attack";

    // The loaded hunt must point at its own attack sub-task, not at the one of the hunt that was
    // saved.
    auto loaded = TaskOf<HuntingTask>(hunter);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*hunt, *loaded));
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Attack());
    // The second brute is still alive here, yet the hunt reports itself done instead of turning to
    // it.
    Kill(prey);
    Quant();
    EXPECT_EQ(hunt->Update(), TASK_DONE) << "the hunt ends with its fight";

    // The saved base says active and working but names no sub-task. Update must cope with having
    // no current task and end the hunt.
    auto bare = TaskOf<HuntingTask>(hunter);
    auto reader = xIo::xSdl::eReader::FromText("{base {active} {status \"working\"}}", "h.sav");
    bare->Load(reader);
    EXPECT_EQ(bare->Update(), TASK_DONE) << "no sub-task after a load: a new hunt follows";
}

// No look around and no Update come between Activate and the attack, so the fight can only have
// been started by HandleAttack. Here the roam is still walking, while the hunter above was already
// fighting and kept its target.
TEST_F(HeroTasks, ARoamerFightsAnAttackerThatItsWalkLeavesAlone) {
    xEntity::eEntity* hero = Make("paladin", "red", Vec3(0.0f, 0.0f, 0.0f));
    auto search = TaskOf<SearchAdventureTask>(hero);
    search->Activate();
    xEntity::eEntity* raider = Make("brute", "blue", Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(search->HandleAttack(raider));
    ASSERT_EQ(search->GetCurrentTask(), &search->Attack());
    EXPECT_EQ(search->Attack().Target(), raider);
    auto loaded = TaskOf<SearchAdventureTask>(hero);
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(*search, *loaded));
    EXPECT_EQ(loaded->GetCurrentTask(), &loaded->Attack());
}

}  // namespace
}  // namespace HeroTasksTest
