// Searches on the walk level: round the wall keeping the profile's clearance, goal first, the same
// on every run and every peer; the exact goal refused and the nearest one taken when the wall is
// closed; goals inside circles; and the grid's answers checked against a search of all cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/pather/GridSearch.h"
#include "engine/pather/LinearPath.h"
#include "engine/pather/Path.h"
#include "engine/pather/Pather.h"
#include "engine/pather/Tasks.h"
#include "PatherFixture.h"

namespace {

using PatherTest::PatherFixture;

// Distance from a point to the rectangle (0 inside).
float ToRect(const Vec2& p, float x0, float y0, float x1, float y1) {
    const float dx = std::max({x0 - p.x, 0.0f, p.x - x1});
    const float dy = std::max({y0 - p.y, 0.0f, p.y - y1});
    return std::sqrt(dx * dx + dy * dy);
}

// The least distance from the wall along every segment, sampled every 0.01.
float Clearance(const xPather::ePath& path) {
    float least = 1e9f;
    for (int i = 1; i < path.Count(); ++i) {
        const Vec2 a = path.Point(i - 1).XY(), b = path.Point(i).XY();
        const int n = std::max(1, static_cast<int>((b - a).Length() / 0.01f));
        for (int k = 0; k <= n; ++k) least = std::min(least, ToRect(a + (b - a) * (static_cast<float>(k) / n), 30, 10, 34, 54));
    }
    return least;
}

std::vector<Vec3> Search() {
    xPather::xTask::ePointExact exact(true, 100000.0f, {44, 32});
    xPather::ePath path;
    EXPECT_TRUE(exact.GetPath(xPather::eHandle("unit"), path, {20, 32, 0}));
    return path.Points();
}

TEST_F(PatherFixture, AWalkRoundTheWallEndsAtTheGoalFirstAndKeepsTheRadius) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xPather::ePath path;
    xPather::xTask::ePointExact exact(true, 100000.0f, {44, 32});
    ASSERT_TRUE(exact.GetPath(Walker(), path, {20, 32, 0}));
    ASSERT_TRUE(path.IsValid());
    EXPECT_EQ(path.Goal(), Vec3(44, 32, 0));
    EXPECT_EQ(path.Start(), Vec3(20, 32, 0));
    EXPECT_GE(Clearance(path), 0.5f - 1e-4f);
    // Round an end of the wall: some waypoint lies beyond it.
    EXPECT_TRUE(std::any_of(path.Points().begin(), path.Points().end(), [](const Vec3& p) { return p.y < 10 || p.y > 54; }));
    // Smoothed: a handful of waypoints, not one per cell.
    EXPECT_LE(path.Count(), 6);
    // Not much longer than the way round the nearer end (y = 10) would be.
    EXPECT_LT(path.Length(), 2 * std::hypot(12.0f, 22.5f) + 4.0f + 1.0f);
    EXPECT_EQ(Search(), path.Points()) << "a second run answers the same";
}

TEST_F(PatherFixture, TwoLoopbackPeersFindTheSamePath) {
    namespace Loopback = Game::Multiplayer::Loopback;
    Loopback::Reset();
    {
        Loopback::ePeerScenes peers(2);
        ASSERT_TRUE(peers.Load(xScene::eLocation(PatherTest::WALK)));
        std::vector<Vec3> first, second;
        peers.With(0, [&] { first = Search(); });
        peers.With(1, [&] { second = Search(); });
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, second);
        EXPECT_EQ(peers.Store(0), peers.Store(1));
    }
    Loopback::Reset();
}

TEST_F(PatherFixture, WithTheWallClosedTheExactGoalFailsAndTheNearestEndsBesideIt) {
    ASSERT_TRUE(LoadText("closed", PatherTest::MapWith("{pather {cell 0.5} {blocked 30.0 0.0 34.0 64.0}}"))) << m_error;
    xPather::ePath path;
    xPather::xTask::ePointExact exact(true, 100000.0f, {44, 32});
    EXPECT_FALSE(exact.GetPath(Walker(), path, {20, 32, 0}));
    EXPECT_FALSE(path.IsValid());

    xPather::xTask::ePoint nearest(true, 100000.0f, {44, 32});
    ASSERT_TRUE(nearest.GetPath(Walker(), path, {20, 32, 0}));
    const Vec3 end = path.Goal();
    EXPECT_LT(end.x, 30.0f - 0.5f + 1e-4f);
    EXPECT_GT(end.x, 28.5f);
    EXPECT_NEAR(end.y, 32.0f, 0.5f);
    // The network goal is the same search.
    xPather::ePath network;
    xPather::xNetwork::xGoal::ePoint goal(Walker(), network, {20, 32, 0}, {44, 32, 0}, true);
    ASSERT_TRUE(goal.GetPath());
    EXPECT_EQ(network.Points(), path.Points());
}

TEST_F(PatherFixture, AnAreaGoalEndsInsideItsCircle) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xGeometry::eCircle2 area(xGeometry::eSphere2{{44, 20}, 3.0f});
    xPather::ePath path;
    ASSERT_TRUE(xPather::xTask::eAreaInside::GetPath(Walker(), path, {20, 20, 0}, area));
    EXPECT_LE((path.Goal().XY() - Vec2(44, 20)).Length(), 3.0f + 1e-4f);
    EXPECT_GE(Clearance(path), 0.5f - 1e-4f);
}

TEST_F(PatherFixture, AStraightPathIsAPassageOrNone) {
    ASSERT_TRUE(Load(PatherTest::WALK)) << m_error;
    xPather::ePath path;
    float cost = 0;
    xPather::eLinearPath open(Walker(), {20, 5, 0}, {44, 5, 0});
    ASSERT_TRUE(open.GetPath(cost, path));
    EXPECT_FLOAT_EQ(cost, 24.0f);
    EXPECT_EQ(path.Goal(), Vec3(44, 5, 0));
    xPather::eLinearPath wall(Walker(), {20, 32, 0}, {44, 32, 0});
    EXPECT_FALSE(wall.GetPath(cost, path));
    EXPECT_GE(cost, xPather::IMPASSABLE);
    EXPECT_EQ(wall.Blockage().kind, xPather::eBlockage::TERRAIN);
}

// The search's costs are the least over every way through free cells: checked against
// Dijkstra's over the same moves on random grids, from open ones (long straight and diagonal
// runs) to crowded ones (a turn at almost every cell), a start sometimes itself blocked. The
// cells answered are a walk of single steps through free cells, corners not cut, whose steps add
// up to the cost.
TEST(GridSearch, CostsAreTheLeastOverEveryWay) {
    const int nx = 40, ny = 30;
    uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (const unsigned density : {0u, 10u, 25u, 40u}) {
        for (int round = 0; round < 40; ++round) {
            std::vector<uint8_t> blocked(nx * ny);
            for (auto& b : blocked) b = next() % 100 < density;
            const int start = static_cast<int>(next() % (nx * ny)), goal = static_cast<int>(next() % (nx * ny));
            blocked[goal] = 0;
            if (round % 4 != 0) blocked[start] = 0;
            // Dijkstra over the same moves.
            std::vector<double> dist(nx * ny, 1e18);
            std::vector<bool> done(nx * ny);
            dist[start] = 0;
            for (;;) {
                int c = -1;
                for (int i = 0; i < nx * ny; ++i)
                    if (!done[i] && dist[i] < 1e17 && (c < 0 || dist[i] < dist[c])) c = i;
                if (c < 0) break;
                done[c] = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = c % nx + dx, y = c / nx + dy;
                        if ((!dx && !dy) || x < 0 || y < 0 || x >= nx || y >= ny || blocked[y * nx + x]) continue;
                        if (dx && dy && (blocked[(c / nx) * nx + x] || blocked[y * nx + c % nx])) continue;
                        dist[y * nx + x] = std::min(dist[y * nx + x], dist[c] + (dx && dy ? std::sqrt(2.0) : 1.0));
                    }
            }
            xPather::eGridSearch search;
            xPather::eGridSearch::eQuery q;
            q.start = start;
            q.target = goal;
            std::vector<int> cells;
            double cost = 0;
            const bool found = search.Run(blocked.data(), nx, ny, q, cells, cost);
            const std::string where = "density " + std::to_string(density) + " round " + std::to_string(round);
            ASSERT_EQ(found, dist[goal] < 1e17) << where;
            if (!found) continue;
            EXPECT_NEAR(cost, dist[goal], 1e-9) << where;
            ASSERT_EQ(cells.front(), start) << where;
            EXPECT_EQ(cells.back(), goal) << where;
            double steps = 0;
            for (size_t i = 1; i < cells.size(); ++i) {
                const int a = cells[i - 1], c = cells[i];
                const int dx = c % nx - a % nx, dy = c / nx - a / nx;
                ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << where << " step " << i;
                ASSERT_FALSE(blocked[c]) << where << " step " << i;
                ASSERT_FALSE(dx && dy && (blocked[a + dx] || blocked[a + dy * nx])) << where << " step " << i;
                steps += dx && dy ? std::sqrt(2.0) : 1.0;
            }
            EXPECT_NEAR(steps, cost, 1e-9) << where;
        }
    }
}

}  // namespace
