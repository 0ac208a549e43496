// The spawn place finder: the point itself, square rings 6 to 30 units out, then Vec3::I; units
// kept out of the inner 90 percent of buildings and out of their level-bound zones; building types
// through the placement conditions; types without zones or definitions.
#include "Game/Spawn/SpawnPlaceFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Game/Spawn/SpawnFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/scene/Land.h"

namespace {

using Game::FindSpawnPlace;

class SpawnPlaceFinderTest : public SpawnTest::SpawnFixture {
protected:
    void SetUp() override {
        SpawnFixture::SetUp();
        Define("strider", R"({extenders {"entitynationality"} {"entityclasses" "unit"}}
                            {zones {zone "body" {area circle {center 0 0} {radius 0.5}}}})");
        Define("plaza", R"({extenders {"building"}}
                           {zones {zone "build_area" {obstacle} {area obb2 {center 0 0} {extent 40 40} {axis 1 0}}}})");
        Define("yarded", R"({extenders {"building"}}
                            {zones {zone "build_area" {obstacle} {area obb2 {center 0 0} {extent 1 1} {axis 1 0}}}
                                   {zone "yard_l1" {flags 64 0} {area circle {center 0 -6} {radius 1.5}}}})");
    }
    static Vec3 Find(const char* type, Vec3 at) { return FindSpawnPlace(xEntity::xRaw::eId(type), at); }
    // The ring of a place found around the point: its offset in cells of 6.
    static int RingOf(const Vec3& found, const Vec3& at) {
        const float dx = (found.x - at.x) / 6.0f;
        const float dy = (found.y - at.y) / 6.0f;
        EXPECT_FLOAT_EQ(dx, std::round(dx));
        EXPECT_FLOAT_EQ(dy, std::round(dy));
        return static_cast<int>(std::max(std::fabs(std::round(dx)), std::fabs(std::round(dy))));
    }
};

TEST_F(SpawnPlaceFinderTest, AFreePointIsTheAnswerOnTheGroundWithoutADraw) {
    const uint32_t draws = xRnd::synced.Counter();
    EXPECT_EQ(Find("strider", Vec3(20.0f, 20.0f, 9.0f)), Vec3(20.0f, 20.0f, GROUND));
    EXPECT_EQ(xRnd::synced.Counter(), draws);
}

TEST_F(SpawnPlaceFinderTest, UnitsKeepOutOfTheInnerNinetyPercentOfABuilding) {
    At("site", "red", Vec3(20.0f, 20.0f, 0.0f));
    // Half extents 2: the inner box reaches 1.8 from the centre.
    EXPECT_EQ(Find("strider", Vec3(21.9f, 20.0f, 0.0f)).XY(), Vec2(21.9f, 20.0f));
    xConsole::eCapture console;
    const Vec3 at(21.7f, 20.0f, 0.0f);
    const Vec3 found = Find("strider", at);
    ASSERT_FALSE(console.Lines().empty());
    EXPECT_EQ(console.Lines().front(), "Can not spawn entity <strider> in building <site>");
    EXPECT_EQ(RingOf(found, at), 1) << "the first ring is clear";
}

TEST_F(SpawnPlaceFinderTest, LevelBoundZonesOfABuildingKeepUnitsOut) {
    At("yarded", nullptr, Vec3(20.0f, 20.0f, 0.0f));
    const Vec3 yard(20.0f, 14.0f, 0.0f);
    EXPECT_NE(Find("strider", yard).XY(), yard.XY());
    EXPECT_EQ(Find("strider", Vec3(26.0f, 14.0f, 0.0f)).XY(), Vec2(26.0f, 14.0f));
}

TEST_F(SpawnPlaceFinderTest, BeyondTheFifthRingTheAnswerIsVecI) {
    At("plaza", nullptr, Vec3(32.0f, 32.0f, 0.0f));
    const uint32_t draws = xRnd::synced.Counter();
    xConsole::eCapture console;
    EXPECT_EQ(Find("strider", Vec3(32.0f, 32.0f, 0.0f)), Vec3(1.0f, 0.0f, xScene::LandAltitude(1.0f, 0.0f)));
    // Two or three draws a ring, five rings; every cell of every ring tried.
    EXPECT_GE(xRnd::synced.Counter() - draws, 10u);
    EXPECT_LE(xRnd::synced.Counter() - draws, 15u);
    EXPECT_EQ(console.Lines().size(), 1u + 8u * (1u + 2u + 3u + 4u + 5u));
}

TEST_F(SpawnPlaceFinderTest, BuildingTypesPassThePlacementConditions) {
    const Vec3 at(40.0f, 40.0f, 0.0f);
    EXPECT_EQ(Find("site", at), Vec3(40.0f, 40.0f, GROUND));
    At("foot", "blue", at);
    const Vec3 found = Find("site", at);
    EXPECT_EQ(RingOf(found, at), 1);
}

TEST_F(SpawnPlaceFinderTest, TypesWithoutZonesOrDefinitions) {
    xDebug::eCapture reports;
    EXPECT_EQ(Find("foot", Vec3(10.0f, 10.0f, 0.0f)).XY(), Vec2(10.0f, 10.0f));
    EXPECT_EQ(reports.Texts(), std::vector<string>{"Can't find spawn place for entity foot. Entity zones not found"});
    EXPECT_EQ(Find("no_such_unit", Vec3(10.0f, 10.0f, 0.0f)), Vec3(1.0f, 0.0f, GROUND));
}

}  // namespace
