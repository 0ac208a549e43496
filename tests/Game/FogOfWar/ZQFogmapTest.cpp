/*
 * Opens circles on a grid of 512 x 512 fog cells and checks the cells, the open-cell counts kept
 * per block and the packed bit layout. Most tests use a map whose cell is one world unit wide, so
 * coordinates can be read as cell numbers. Cells and block counts hold the same fact twice, and
 * the tests compare the two after opening, resetting and reading.
 */
#include "Game/FogOfWar/ZQFogmap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/MemoryStream.h"

namespace {

// One world unit per cell.
Game::ZQFogmap UnitMap() {
    Game::ZQFogmap map;
    // 512 units over 512 cells make a cell one unit wide, so the point (100.5, 40.5) is the middle
    // of cell (100, 40).
    map.SetBounds(0.0f, 0.0f, 512.0f, 512.0f);
    return map;
}

int OpenCells(const Game::ZQFogmap& map) {
    int open = 0;
    for (int x = 0; x < Game::ZQFogmap::SIZE; ++x)
        for (int y = 0; y < Game::ZQFogmap::SIZE; ++y) open += map.IsOpenCell(x, y) ? 1 : 0;
    return open;
}

// Sums the block counters without looking at a cell. Set against OpenCells, it shows a counter
// that has drifted from the cells it stands for.
uint32_t CountedCells(const Game::ZQFogmap& map) {
    uint32_t counted = 0;
    for (int bx = 0; bx < Game::ZQFogmap::BLOCKS; ++bx)
        for (int by = 0; by < Game::ZQFogmap::BLOCKS; ++by) counted += map.BlockCount(bx, by);
    return counted;
}

TEST(ZQFogmapTest, PointsMapToCellsTruncatedTowardZeroAndTheRightEdgeLiesOutside) {
    const Game::ZQFogmap map = UnitMap();
    struct Case {
        Vec3 point;
        bool inside;
        int index;
    };
    // An index is column * 512 + row, so (2.0, 7.9) gives 2 * 512 + 7 = 1031. Truncation turns
    // -0.5 into column 0, which is inside, and -1.5 into column -1, which is not.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, true, 0},
        {{-0.5f, 3.0f, 0.0f}, true, 3},          // less than a cell left of the edge: column 0
        {{2.0f, 7.9f, 0.0f}, true, 2 * 512 + 7},  // x major
        {{512.0f, 10.0f, 0.0f}, false, 0},        // maxX gives column 512
        {{10.0f, 512.0f, 0.0f}, false, 0},
        {{-1.5f, 10.0f, 0.0f}, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value no cell has, so a CellOf that reports success without writing the
        // index is caught. For outside points the index is not looked at.
        int index = -1;
        EXPECT_EQ(map.CellOf(c.point, index), c.inside) << c.point.x << "," << c.point.y;
        if (c.inside) { EXPECT_EQ(index, c.index); }
        EXPECT_TRUE(map.IsFogged(c.point));
    }
}

TEST(ZQFogmapTest, AMapWithoutBoundsHasEveryPointOutside) {
    Game::ZQFogmap map;
    // Bounds of no extent give no usable cell size. Even the corner point must be outside, and a
    // large circle must then change nothing.
    map.SetBounds(0.0f, 0.0f, 0.0f, 0.0f);
    int index = 0;
    EXPECT_FALSE(map.CellOf({0.0f, 0.0f, 0.0f}, index));
    map.OpenCircle({0.0f, 0.0f, 0.0f}, 100.0f);
    EXPECT_EQ(CountedCells(map), 0u);
}

TEST(ZQFogmapTest, ACircleOpensTheCellsWithinItsRadiusAndCountsThemPerBlock) {
    Game::ZQFogmap map = UnitMap();
    map.OpenCircle({100.5f, 40.5f, 0.0f}, 5.0f);
    EXPECT_TRUE(map.IsOpenCell(100, 40));
    EXPECT_TRUE(map.IsOpenCell(104, 40));
    EXPECT_TRUE(map.IsOpenCell(100, 36));
    EXPECT_FALSE(map.IsOpenCell(105, 40));  // the last column of the span is never visited
    // Four cells off on both axes is a distance of about 5.66, beyond the radius of 5.
    EXPECT_FALSE(map.IsOpenCell(104, 44));  // corner outside the circle
    EXPECT_FALSE(map.IsFogged({100.5f, 40.5f, 0.0f}));
    EXPECT_EQ(static_cast<uint32_t>(OpenCells(map)), CountedCells(map));
    // The circle crosses the block row boundary at 32: both blocks hold part of it.
    EXPECT_GT(map.BlockCount(3, 1), 0u);

    const int before = OpenCells(map);
    map.OpenCircle({100.5f, 40.5f, 0.0f}, 5.0f);
    EXPECT_EQ(OpenCells(map), before) << "cells open once and are counted once";
}

TEST(ZQFogmapTest, ACircleNarrowerThanOneCellOpensNothing) {
    Game::ZQFogmap map = UnitMap();
    map.OpenCircle({10.5f, 10.5f, 0.0f}, 0.2f);
    map.OpenCircle({10.5f, 10.5f, 0.0f}, 0.0f);
    // The square of a negative radius is positive, so a test on squared distance alone would take
    // -4 for a circle of 4.
    map.OpenCircle({10.5f, 10.5f, 0.0f}, -4.0f);
    EXPECT_EQ(OpenCells(map), 0);
}

TEST(ZQFogmapTest, ACircleReachingOffTheMapOpensOnlyCellsOnIt) {
    Game::ZQFogmap map = UnitMap();
    map.OpenCircle({1.0f, 510.0f, 0.0f}, 20.0f);
    // This radius does not fit an int and its square overflows a float to infinity. The circle
    // must still cover the whole map and touch no cell off it.
    map.OpenCircle({0.0f, 0.0f, 0.0f}, 1e30f);
    EXPECT_EQ(OpenCells(map), 512 * 512);
    // 512 cells over 16 blocks make 32 a side, so a full block counts 32 * 32 = 1024 cells.
    EXPECT_EQ(map.BlockCount(15, 15), Game::ZQFogmap::FULL_BLOCK);
    map.Reset();
    EXPECT_EQ(OpenCells(map), 0);
    EXPECT_EQ(CountedCells(map), 0u);
}

TEST(ZQFogmapTest, BitsGoMostSignificantFirstAndReadBackWithRecountedBlocks) {
    Game::ZQFogmap map = UnitMap();
    map.OpenCircle({0.5f, 0.5f, 0.0f}, 1.0f);
    map.OpenCircle({300.5f, 200.5f, 0.0f}, 30.0f);
    xIo::eMemoryStream stream;
    map.WriteBits(stream);
    ASSERT_EQ(stream.Size(), static_cast<size_t>(Game::ZQFogmap::FILE_BYTES));
    EXPECT_EQ(static_cast<uint8_t>(stream.Bytes()[0]) & 0x80, map.IsOpenCell(0, 0) ? 0x80 : 0);

    Game::ZQFogmap back = UnitMap();
    // Writing leaves the stream at its end, so it has to be rewound before the bits can be read.
    stream.Seek(0, xIo::SEEK_FROM_BEGIN);
    ASSERT_TRUE(back.ReadBits(stream, true));
    for (int bx = 0; bx < Game::ZQFogmap::BLOCKS; ++bx)
        for (int by = 0; by < Game::ZQFogmap::BLOCKS; ++by) EXPECT_EQ(back.BlockCount(bx, by), map.BlockCount(bx, by));
    xIo::eMemoryStream again;
    back.WriteBits(again);
    EXPECT_EQ(again.Bytes(), stream.Bytes());
}

TEST(ZQFogmapTest, LeastSignificantBitFirstReadsTheOlderLayout) {
    std::string bytes(Game::ZQFogmap::FILE_BYTES, '\0');
    bytes[0] = 0x01;        // cell 0
    // Byte 64 starts at cell 64 * 8 = 512, and 0x04 is bit 2 counted from the low end, hence cell
    // 514.
    bytes[64] = 0x04;       // cell 514: column 1, row 2
    xIo::eBufferStream stream(bytes);
    Game::ZQFogmap map = UnitMap();
    ASSERT_TRUE(map.ReadBits(stream, false));
    EXPECT_TRUE(map.IsOpenCell(0, 0));
    EXPECT_TRUE(map.IsOpenCell(1, 2));
    EXPECT_EQ(OpenCells(map), 2);
    EXPECT_EQ(map.BlockCount(0, 0), 2u);
}

TEST(ZQFogmapTest, AShortReadLeavesTheMapFogged) {
    Game::ZQFogmap map = UnitMap();
    // Ground is opened first, so the failed read has to clear the map and not merely leave it
    // alone.
    map.OpenCircle({50.0f, 50.0f, 0.0f}, 10.0f);
    // 100 bytes of set bits would open 800 cells if the part that was read were kept.
    const std::string bytes(100, '\xFF');
    xIo::eBufferStream stream(bytes);
    EXPECT_FALSE(map.ReadBits(stream, true));
    EXPECT_EQ(OpenCells(map), 0);
    EXPECT_EQ(CountedCells(map), 0u);
}

}  // namespace
