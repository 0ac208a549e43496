// Path planning, local steering, goals and the route check on the walking level (64 x 64, a wall
// from (30, 10) to (34, 54), profile radius r = 0.5).
#include <gtest/gtest.h>

#include <cmath>

#include "Game/AI/Chassis/PathGoals.h"
#include "Game/AI/Chassis/PathObstacleCheck.h"
#include "Game/AI/Chassis/PathPlanning.h"
#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/core/CRC.h"
#include "engine/core/Random.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"
#include "engine/pather/Handle.h"
#include "engine/pather/Locomotion.h"
#include "engine/pather/Path.h"

namespace {

using Game::AI::FootPath;

class PathPlanningTest : public WalkTest::WalkFixture {
protected:
    const xPather::eProfile* Hero() const { return xPather::Profile("hero"); }
};

TEST_F(PathPlanningTest, AStuckUnitWidensItsAttackDistanceAndGivesUpExactness) {
    const float r = Hero()->Radius();
    float distance = -1.0f;
    uint32_t flags = FootPath::EXACT;
    xPather::ePath found;
    Game::AI::PlanPath(distance, found, Vec3(10.0f, 32.0f, 0.0f), Hero(), 3, Vec2(20.0f, 32.0f), flags);
    EXPECT_NEAR(distance, 2.8561f * r, 1e-4f);
    EXPECT_EQ(flags & FootPath::EXACT, 0u);
    EXPECT_TRUE(found.IsValid());

    // Without a stuck limit the count grows without end: the distance stays within the map.
    distance = -1.0f;
    Game::AI::PlanPath(distance, found, Vec3(10.0f, 32.0f, 0.0f), Hero(), 400, Vec2(20.0f, 32.0f), flags);
    EXPECT_TRUE(std::isfinite(distance));
    EXPECT_LE(distance, Game::AI::MapReach());
}

TEST_F(PathPlanningTest, AUnitOnABlockedSpotEscapesHalfToOneRadiusAway) {
    const float r = Hero()->Radius();
    // Beside the wall: blocked for the profile, free ground a quarter of a unit to the west.
    const Vec3 besideWall(29.8f, 32.0f, 0.0f);
    ASSERT_TRUE(Game::AI::IsPositionBlockedFor(Hero(), besideWall));
    Game::AI::PathStruckCount().Set(200);
    float distance = -1.0f;
    uint32_t flags = 0;
    xPather::ePath found;
    Game::AI::PlanPath(distance, found, besideWall, Hero(), 0, Vec2(10.0f, 32.0f), flags);
    ASSERT_TRUE(found.IsValid());
    ASSERT_GE(found.Count(), 3);
    const Vec3& escape = found.Point(found.Count() - 2);
    const float away = (escape.XY() - besideWall.XY()).Length();
    EXPECT_GE(away, 0.5f * r - 1e-4f);
    EXPECT_LE(away, r + 1e-4f);
    EXPECT_FALSE(Game::AI::IsPositionBlockedFor(Hero(), escape));
    EXPECT_LT((found.Goal().XY() - Vec2(10.0f, 32.0f)).Length(), 0.01f) << "and then on to the destination";
}

TEST_F(PathPlanningTest, ATargetAtTheStartIsReachedWithAnEmptyPath) {
    xPather::ePath path;
    path.Add(Vec3(1.0f, 1.0f, 0.0f));
    path.Add(Vec3(2.0f, 1.0f, 0.0f));
    const xPather::eHandle handle("hero");
    EXPECT_TRUE(Game::AI::PathFinder::FindPathTo(handle, Vec3(5.0f, 5.0f, 0.0f), Vec3(5.000005f, 5.0f, 0.0f), true, -1.0f, path));
    EXPECT_EQ(path.Count(), 0);
    // Into a circle of 2 round the target: the path ends within it.
    ASSERT_TRUE(Game::AI::PathFinder::FindPathTo(handle, Vec3(10.0f, 32.0f, 0.0f), Vec3(20.0f, 32.0f, 0.0f), true, 2.0f, path));
    EXPECT_LE((path.Goal().XY() - Vec2(20.0f, 32.0f)).Length(), 2.0f);
}

TEST_F(PathPlanningTest, AMovingNeighbourPushesByRadiusOverATenthAndTheOffsetStaysWithinFourRadii) {
    // A narrow walker, so the push stays below its cap of 4 a second.
    xPather::eProfiles::Get().Add(xPather::eProfile("narrow", 0.2f));
    const xPather::eProfile* narrow = xPather::Profile("narrow");
    const float R = narrow->Radius();
    xEntity::eEntity* other = Spawn("hero_warrior");
    ASSERT_NE(other, nullptr);
    auto* legs = Game::AI::FindMover(other);
    const Vec3 start(10.0f, 20.0f, 0.0f);
    other->SetPlacement(&start, nullptr);
    const int handle = legs->CreatePathHandle();
    legs->SetPathDestination(handle, Vec2(20.0f, 20.0f));
    legs->FindPath(handle);
    legs->Move(handle);
    PlayUntil([&] { return legs->IsMoving(); }, 50);
    ASSERT_TRUE(legs->IsMoving());

    const Vec3 walkerAt = other->Position() + Vec3(0.0f, 0.05f, 0.0f);
    hero->SetPlacement(&walkerAt, nullptr);
    Vec2 offset;
    Game::AI::Avoid(hero, narrow, walkerAt, walkerAt, offset);
    EXPECT_NEAR(offset.y, R / 0.1f * eQuantImpl::delta, 1e-4f) << "not R / 0.05";
    EXPECT_NEAR(offset.x, 0.0f, 1e-5f);

    const Vec3 alone(5.0f, 5.0f, 0.0f);
    Vec2 far(10.0f, 0.0f);
    Game::AI::Avoid(hero, narrow, alone, alone, far);
    EXPECT_NEAR(far.Length(), 4.0f * R, 1e-4f);
}

TEST_F(PathPlanningTest, TheRouteCheckMapsWalkedPlacesOntoTheFoundPath) {
    xPather::ePath found;
    found.Add(Vec3(10.0f, 0.0f, 0.0f));  // goal first
    found.Add(Vec3(0.0f, 0.0f, 0.0f));
    xPather::xLocomotion::ePath walked;
    walked.InsertLine(0, Vec2(0.0f, 0.0f), Vec2(5.0f, 0.0f));
    walked.InsertLine(1, Vec2(5.0f, 0.0f), Vec2(10.0f, 0.0f));
    walked.Build();
    Game::AI::PathObstacleCheck check;
    check.Build(found, walked);
    const Vec2 mid = check.MapLocation(1, 2.5f, found, walked);
    EXPECT_NEAR(mid.x, 7.5f, 1e-4f);
    // A path changed after the tables were built maps nowhere.
    found.Add(Vec3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(check.MapLocation(1, 2.5f, found, walked), Vec2::ZERO);

    // Past the tables' room the route is walked unchecked.
    xPather::ePath longPath;
    for (int i = 0; i <= 400; ++i) longPath.Add(Vec3(35.0f, 10.0f + 0.1f * static_cast<float>(i), 0.0f));
    check.Build(longPath, walked);
    EXPECT_FALSE(check.CheckAt(0, 0.0f, longPath, walked, Hero()));
}

// The path mode, the path tunables and the speed commands change every unit: refused in a
// multiplayer game, taken in single play.
TEST_F(PathPlanningTest, WalkWideChangesAreRefusedInAMultiplayerGame) {
    Game::AI::RegisterPathTunables();
    // A single-play change is taken (the fixture's reset to the default is not signalled).
    Game::AI::PathStruckCount().Set(6);
    Game::AI::PathStruckCount().Set(5);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::ExecString("zqPathMode 1");
    EXPECT_EQ(Game::AI::PathModeValue(), Game::AI::PATH_CURVES);
    Game::AI::PathStruckCount().Set(9);
    EXPECT_EQ(Game::AI::PathStruckCount().Get(), 5) << "taken back";
    xConsole::ExecString("zqSpeedProperty_Apply 0.5");
    EXPECT_EQ(Game::SpeedProperty::Find(hero)->speedFactor, 1.0f);
    Game::Multiplayer::Done();

    xConsole::ExecString("zqPathMode 1");
    EXPECT_EQ(Game::AI::PathModeValue(), Game::AI::PATH_LINES);
    xConsole::ExecString("zqPathMode 7");
    EXPECT_EQ(Game::AI::PathModeValue(), Game::AI::PATH_LINES) << "out of range: ignored";
    xConsole::ExecString("zqSpeedProperty_Apply 0.5");
    EXPECT_EQ(Game::SpeedProperty::Find(hero)->speedFactor, 0.5f);
}

}  // namespace
