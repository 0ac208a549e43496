// Running along a walkable path: corners stop the run, the end ends it; turning curves round the
// corners of a path, and their arcs checked against the network.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/pather/CurveBuilder.h"
#include "engine/pather/Locomotion.h"
#include "PatherFixture.h"

namespace {

using PatherTest::PatherFixture;
using xPather::xLocomotion::eController;

TEST(Locomotion, AControllerStopsAtTheCornerThenAtTheEnd) {
    xPather::xLocomotion::ePath path;
    path.InsertLine(0, {0, 0}, {3, 0});
    path.InsertLine(1, {3, 0}, {3, 4});
    path.Build();
    EXPECT_FLOAT_EQ(path.TotalLength(), 7.0f);
    eController c;
    c.Init(&path);
    ASSERT_TRUE(c.IsValid());
    // MoveToEnd returns the distance really covered, not the one asked for: of 10 asked, the
    // corner at (3, 0) allows 3.
    EXPECT_FLOAT_EQ(c.MoveToEnd(10.0f), 3.0f);
    EXPECT_TRUE(c.IsCorner());
    EXPECT_FALSE(c.IsEnd());
    EXPECT_EQ(c.GetPosition(), Vec2(3, 0));
    EXPECT_FLOAT_EQ(c.MoveToEnd(1.0f), 1.0f);
    EXPECT_FALSE(c.IsCorner());
    EXPECT_EQ(c.TaskIndex(), 1);
    EXPECT_EQ(c.GetTangent(), Vec2(0, 1));
    // One unit of the second line is already used, so 3 of its 4 remain; from then on further
    // moves return 0.
    EXPECT_FLOAT_EQ(c.MoveToEnd(10.0f), 3.0f);
    EXPECT_TRUE(c.IsEnd());
    EXPECT_FLOAT_EQ(c.Travelled(), 7.0f);
    EXPECT_EQ(c.GetPosition(), Vec2(3, 4));
    EXPECT_FLOAT_EQ(c.MoveToEnd(1.0f), 0.0f);
    eController none;
    // A null path is accepted: the controller is not valid but reads as finished, so a loop that
    // runs until IsEnd() stops at once.
    none.Init(nullptr);
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(none.IsEnd());
}

TEST(Locomotion, CurvesJoinTheLinesWithoutCorners) {
    xPather::xTrajectory::eCurveBuilder builder({{0, 0}, {10, 0}, {10, 10}}, 0.3266f, 1.3066f);
    builder.BuildRotors();
    ASSERT_EQ(builder.Rotors().size(), 1u);
    const auto& r = builder.Rotors()[0];
    EXPECT_NEAR(r.radius, 1.3066f, 1e-6f);
    // In a right-angle turn the arc touches each line one radius away from the corner, so it runs
    // from (8.6934, 0) to (10, 1.3066).
    EXPECT_NEAR((r.begin - Vec2(10 - 1.3066f, 0)).Length(), 0.0f, 1e-4f);
    EXPECT_NEAR((r.end - Vec2(10, 1.3066f)).Length(), 0.0f, 1e-4f);
    xPather::xLocomotion::ePath path;
    path.Create(builder);
    ASSERT_EQ(path.Tasks().size(), 3u);
    EXPECT_TRUE(path.Tasks()[1].IsCurve());
    // Two shortened lines of 8.6934 plus a quarter circle of about 2.0524 give about 19.439, less
    // than the 20 of the sharp path.
    EXPECT_NEAR(path.TotalLength(), 2 * (10 - 1.3066f) + 1.3066f * 3.14159265f / 2, 1e-3f);
    eController c;
    c.Init(&path);
    EXPECT_NEAR(c.MoveToEnd(100.0f), path.TotalLength(), 1e-4f) << "no corner on the way";
    EXPECT_TRUE(c.IsEnd());
    builder.CleanRotors();
    EXPECT_TRUE(builder.Rotors().empty());
}

TEST_F(PatherFixture, APassabilityCheckFailsWhenACornersArcCrossesABlockedCell) {
    // With a radius of 0 only cells that the route itself enters can block it, not cells beside
    // it.
    xPather::eProfiles::Get().Add({"point", 0.0f});
    const xPather::eHandle point("point");
    // A left turn at (25, 20): its arc passes (24.62, 20.39).
    xPather::xTrajectory::eCurveBuilder builder({{20, 20}, {25, 20}, {25, 25}}, 0.3266f, 1.3066f);
    builder.BuildRotors();
    ASSERT_EQ(builder.Rotors().size(), 1u);
    ASSERT_TRUE(LoadText("open", PatherTest::MapWith("{pather {cell 0.5}}"))) << m_error;
    EXPECT_TRUE(builder.CheckPassability(point));
    // The blocked square contains that arc point, while the straight parts end at x = 23.69 and
    // start again at y = 21.31, clear of it. So only the arc can fail, and the same builder gives
    // a new answer because the check reads the grid now loaded.
    ASSERT_TRUE(LoadText("corner", PatherTest::MapWith("{pather {cell 0.5} {blocked 24.5 20.0 25.0 20.5}}"))) << m_error;
    EXPECT_FALSE(builder.CheckPassability(point));
}

}  // namespace
