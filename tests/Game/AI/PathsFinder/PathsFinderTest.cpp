// The paths finder: one mover handle for its life, the questions it asks the mover, the point of a
// building target (a synchronised draw kept in the info), the stop distances of the distance rules,
// and what a unit without a mover, an attacker or an action manager gets.
#include "Game/AI/PathsFinder/PathsFinder.h"

#include <gtest/gtest.h>

#include <functional>

#include "Game/AI/AttackFixture.h"
#include "Game/Units/DistanceRules.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"

namespace AttackTest {
namespace {

using Game::AI::PathInfo;
using Game::AI::PathsFinder;

class PathsFinderTest : public AttackFixture {};

TEST_F(PathsFinderTest, TheFinderHoldsOneHandleAndAsksForAnExactPathToThePointAndDistanceGiven) {
    xEntity::eEntity* archer = Make("archer", "red");
    PathMover& legs = Legs(archer);
    // A bit other than the exact-path one is set beforehand. The search must add its bit, 0x40 |
    // 0x01 = 0x41; plain assignment would lose the 0x40.
    legs.flags = 0x40;
    {
        // The inner block ends the finder's life before the test does, so the release of the
        // handle can be seen. Two searches and one release show that the handle is reused, not
        // taken anew for each search.
        PathsFinder finder(archer);
        EXPECT_EQ(legs.live.size(), 1u);
        // The height 2 does not reach the mover, whose destination is flat: (7, -3).
        const PathInfo info(Vec3(7.0f, -3.0f, 2.0f), -1, 1.25f);
        EXPECT_TRUE(finder.FindPath(nullptr, info));
        EXPECT_EQ(legs.flags, 0x41u) << "the exact-path bit joins the flags held";
        EXPECT_EQ(legs.destination, Vec2(7.0f, -3.0f));
        EXPECT_EQ(legs.attackDistance, 1.25f);
        // The flag is shared by all PathMovers. With it off, the finder must pass the mover's
        // failure on.
        PathMover::pathExists = false;
        EXPECT_FALSE(finder.FindPath(nullptr, info));
    }
    EXPECT_TRUE(legs.live.empty()) << "the handle goes with the finder";
    EXPECT_EQ(legs.released, 1);
}

TEST_F(PathsFinderTest, AUnitWithoutAMoverAcceptsEveryQueryAndItsInfoIsLeftAsFilled) {
    xEntity::eEntity* walker = Make("nomover", "red");
    xEntity::eEntity* enemy = Make("brute", "blue", Vec3(30.0f, 0.0f, 0.0f));
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(20.0f, 0.0f, 0.0f));
    // With this off a search by a PathMover fails, so the answers of true below cannot come from
    // one.
    PathMover::pathExists = false;
    PathsFinder finder(walker);
    EXPECT_FALSE(finder.HasMover());
    const std::function<bool(PathInfo&)> queries[] = {
        [&](PathInfo& info) { return finder.FindPath(enemy, info); },
        [&](PathInfo& info) { return finder.FindPathToEntity(enemy, info); },
        [&](PathInfo& info) { return finder.FindAttackPath(PathsFinder::HARM, keep, info); },
        [&](PathInfo& info) { return finder.FindAttackPath(PathsFinder::HELP, enemy, info); },
    };
    // A building target normally costs one synchronised draw. A unit without a mover must not take
    // it, or the counter would move for a path nobody walks.
    const uint32_t draws = xRnd::synced.Counter();
    for (const auto& query : queries) {
        // The values differ from anything the queries would fill in for these targets, so any
        // write to the info would show.
        PathInfo info(Vec3(1.0f, 2.0f, 3.0f), 7, 0.5f);
        EXPECT_TRUE(query(info));
        EXPECT_EQ(info.index, 7);
        EXPECT_EQ(info.point, Vec3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(info.distance, 0.5f);
    }
    EXPECT_EQ(xRnd::synced.Counter(), draws) << "nothing drawn for a building either";
}

TEST_F(PathsFinderTest, ABuildingsPointIsTheDrawnIndexModuloItsPointsAndTheDrawIsKept) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(20.0f, 0.0f, 0.0f));
    xEntity::eEntity* shed = Place("shed", "blue", Vec3(-10.0f, 5.0f, 0.0f));
    // The keep stands at (20, 0, 0) and its attack points lie 4 away from it on three sides.
    const Vec3 points[] = {Vec3(24.0f, 0.0f, 0.0f), Vec3(20.0f, 4.0f, 0.0f), Vec3(16.0f, 0.0f, 0.0f)};
    PathsFinder finder(archer);
    for (int attempt = 0; attempt < 6; ++attempt) {
        SCOPED_TRACE(attempt);
        // A copy of the generator foretells the draw without advancing the real one.
        xRnd::eGenerator next = xRnd::synced;
        // The info keeps the whole number from 0 to 99999, and the remainder is taken only to pick
        // the point. A draw of 50000 gives 50000 % 3 = 2, so the point is (16, 0, 0) while the
        // index stays 50000.
        const int drawn = static_cast<int>(next.Next() % 100000u);
        PathInfo info;
        ASSERT_TRUE(finder.FindAttackPath(PathsFinder::HARM, keep, info));
        EXPECT_EQ(info.index, drawn);
        EXPECT_LE(info.index, 99999);
        EXPECT_EQ(info.point, points[drawn % 3]);
        EXPECT_EQ(Legs(archer).destination, points[drawn % 3].XY());
        // Equal states mean that the search advanced the shared generator exactly once. An extra
        // or missing draw would shift every later synchronised number.
        EXPECT_EQ(xRnd::synced.State(), next.State()) << "one draw";
    }
    PathInfo info;
    // The index is set here too, although there is no point to choose. For a unit as target it
    // stays -1, as the next test shows.
    ASSERT_TRUE(finder.FindPathToEntity(shed, info));
    EXPECT_EQ(info.point, shed->Position()) << "a building without attack points is its own point";
    EXPECT_GE(info.index, 0);
}

// The archer brings dstDa 12 and h2hDa 2, the brute 8 and 4. Each unit with a mover adds its
// radius of 0.5, so the archer stops at 1 + 10 = 11 from the brute, but at 0.5 + 12 = 12.5 from
// the keep.
TEST_F(PathsFinderTest, TheStopDistanceAveragesTheTwoUnitsAndCountsOnlyTheAttackerAgainstABuilding) {
    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* brute = Make("brute", "red", Vec3(0.0f, 10.0f, 0.0f));
    xEntity::eEntity* blueArcher = Make("archer", "blue", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* blueBrute = Make("brute", "blue", Vec3(-10.0f, 0.0f, 0.0f));
    xEntity::eEntity* keep = Place("keep", "blue", Vec3(20.0f, 0.0f, 0.0f));
    const struct {
        const char* what;
        xEntity::eEntity* unit;
        xEntity::eEntity* target;
        float distance;
    } cases[] = {
        // radii 0.5 + 0.5, then the mean of the two units' values
        {"ranged against a unit: dstDa (12 + 8) / 2", archer, blueBrute, 1.0f + 10.0f},
        {"melee against a unit: h2hDa (4 + 2) / 2", brute, blueArcher, 1.0f + 3.0f},
        // the keep has no mover: one radius, the attacker's own value
        {"ranged against a building: dstDa 12", archer, keep, 0.5f + 12.0f},
        {"melee against a building: h2hDa 4", brute, keep, 0.5f + 4.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PathsFinder finder(c.unit);
        PathInfo info;
        ASSERT_TRUE(finder.FindAttackPath(PathsFinder::HARM, c.target, info));
        EXPECT_FLOAT_EQ(info.distance, c.distance);
        // The distance written to the info must also be the one handed to the mover, or the unit
        // would stop somewhere other than where its info says.
        EXPECT_FLOAT_EQ(Legs(c.unit).attackDistance, c.distance);
        EXPECT_EQ(Legs(c.unit).flags & 1u, 1u);
    }
    PathsFinder finder(archer);
    PathInfo info;
    // The archer gets the melee value here although its attack is ranged: this query takes no
    // account of the unit's actions.
    ASSERT_TRUE(finder.FindPathToEntity(blueBrute, info));
    EXPECT_FLOAT_EQ(info.distance, 1.0f + 3.0f) << "to an entity: the melee approach, h2hDa (2 + 4) / 2";
    EXPECT_EQ(info.index, -1);
    EXPECT_EQ(info.point, blueBrute->Position());
    // This value is not averaged: 1 + 16 = 17, well beyond the 11 at which the archer's attack
    // path stops.
    EXPECT_FLOAT_EQ(Game::AI::GetRangedAttackDistance(archer, blueBrute), 1.0f + 16.0f) << "the archer's dstDe alone";
}

TEST_F(PathsFinderTest, AnAttackPathNeedsAnAttackerAnActionManagerAndAnActionOfTheAlignment) {
    // The walker has a mover but no attacker; the unarmed unit has both but no action manager. The
    // walker's definition lists no action manager either, yet it yields a single error, so the
    // attacker is looked for first and its absence ends the query.
    Define("walker", R"({extenders {"mover.pathmover" {pathprofile "half"}} {"entitynationality"} {"unit"}})");
    Define("unarmed", R"({extenders {"mover.pathmover" {pathprofile "half"}} {"attacker"} {"entitynationality"} {"unit"}})");
    xEntity::eEntity* enemy = Make("brute", "blue", Vec3(10.0f, 0.0f, 0.0f));
    xEntity::eEntity* walker = Spawn("walker");
    xEntity::eEntity* unarmed = Spawn("unarmed");
    for (const auto& [unit, text] : {std::pair{walker, "Cannot find Attacker extender for entity \"walker\""},
                                     std::pair{unarmed, "Cannot find ActionManager extender for entity \"unarmed\""}}) {
        SCOPED_TRACE(text);
        // Made anew for each unit, so the count of one error covers that unit's query alone.
        xDebug::eCapture reports;
        PathsFinder finder(unit);
        PathInfo info;
        EXPECT_FALSE(finder.FindAttackPath(PathsFinder::HARM, enemy, info));
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_EQ(reports.Errors()[0].text, text);
        // The refusal comes before the mover is asked for any path.
        EXPECT_EQ(Legs(unit).searches, 0);
    }

    xEntity::eEntity* archer = Make("archer", "red");
    xEntity::eEntity* wounded = Make("brute", "red", Vec3(3.0f, 0.0f, 0.0f));
    // The same wounded friend is the target for the archer and for the healer, so the different
    // answers come from the actions the two have.
    HealthOf(wounded).SetValue(40.0f);
    PathsFinder finder(archer);
    PathInfo info;
    EXPECT_FALSE(finder.FindAttackPath(PathsFinder::HELP, wounded, info)) << "the archer has no help action";
    EXPECT_FALSE(finder.FindAttackPath(PathsFinder::HARM, wounded, info)) << "nor a harm action against a friend";
    EXPECT_EQ(Legs(archer).searches, 0);
    xEntity::eEntity* healer = Make("healer", "red");
    PathsFinder healing(healer);
    EXPECT_TRUE(healing.FindAttackPath(PathsFinder::HELP, wounded, info));
    EXPECT_EQ(Legs(healer).searches, 1);
}

}  // namespace
}  // namespace AttackTest
