// A profile's layer of the grid: a cell is blocked when the gap between its square and a blocked
// square is below the radius - checked against that definition cell by cell on a random grid; the
// owner of a cell two obstacles cover is the lower id, also after one of them goes.
#include "engine/pather/Grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PathGrid, ALayerBlocksTheCellsNearerThanTheRadiusToABlockedOne) {
    xPather::ePathGrid grid;
    ASSERT_TRUE(grid.Setup(0, 0, 15, 12.5f, 0.5f));
    ASSERT_EQ(grid.Nx(), 30);
    ASSERT_EQ(grid.Ny(), 25);
    uint32_t seed = 99;
    for (int i = 0; i < grid.Cells(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        if ((seed >> 16) % 100 < 4) grid.SetTerrain(i, xPather::ePathGrid::T_RECT);
    }
    grid.SetObstacle(7, {grid.CellOf({7.2f, 6.1f})});
    for (const float radius : {0.0f, 0.1f, 0.5f, 0.75f, 1.0f, 1.3066f, 2.6f}) {
        for (int c = 0; c < grid.Cells(); ++c) {
            bool expected = false;
            for (int b = 0; b < grid.Cells() && !expected; ++b) {
                if (!grid.RawBlocked(b)) continue;
                const float gx = static_cast<float>(std::max(std::abs(grid.X(c) - grid.X(b)) - 1, 0));
                const float gy = static_cast<float>(std::max(std::abs(grid.Y(c) - grid.Y(b)) - 1, 0));
                expected = c == b || std::sqrt(gx * gx + gy * gy) * grid.Cell() < radius;
            }
            ASSERT_EQ(grid.Blocked(radius, c), expected) << "radius " << radius << ", cell " << c;
            if (expected) {
                EXPECT_GE(grid.Cause(radius, c), 0);
            }
        }
    }
}

TEST(PathGrid, TheLowerIdOwnsACellTwoObstaclesCover) {
    xPather::ePathGrid grid;
    ASSERT_TRUE(grid.Setup(0, 0, 4, 4, 1.0f));
    grid.SetObstacle(9, {5, 6});
    grid.SetObstacle(3, {6, 7});
    EXPECT_EQ(grid.Owner(5), 9);
    EXPECT_EQ(grid.Owner(6), 3);
    grid.DropObstacle(3);
    EXPECT_EQ(grid.Owner(6), 9);
    EXPECT_EQ(grid.Owner(7), xPather::ePathGrid::NO_OWNER);
    EXPECT_FALSE(grid.Setup(0, 0, 64, 64, 0.001f)) << "past the bound: no cells";
    EXPECT_EQ(grid.Cells(), 0);
}

}  // namespace
