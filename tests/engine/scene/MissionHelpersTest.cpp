// The mission helpers of the sample level: zones of three kinds (a circle zone's area is a
// Circle2, the others not), waypoints in id order, and the debug drawing record.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/geometry/VirtualFunction.h"
#include "engine/scene/DebugDraw.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Waypoints.h"
#include "SceneTestSupport.h"

namespace {

using namespace SceneTest;

// Each test starts with the sample level loaded and the zone list already in hand. The checks in
// SetUp are fatal ones, so if the level fails to load or has no zone list the test body does not
// run, and the tests can use zones without checking it.
class MissionHelpersTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Load("single_missions/sample"));
        zones = xHelper::eMissionZones::Get();
        ASSERT_NE(zones, nullptr);
    }
    xHelper::eMissionZones* zones = nullptr;
};

TEST_F(MissionHelpersTest, ZonesOfThreeKinds) {
    struct {
        const char* id;
        const char* kind;
        bool circle;
        Vec3 inside, outside;
    } cases[] = {
        {"tavern_yard", "circle", true, {32, 33, 0}, {32, 35, 0}},
        {"market", "obb2", false, {52.7f, 19.5f, 0}, {48, 22, 0}},
        {"pond_shore", "concave", false, {6, 15, 0}, {12, 12, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const xHelper::eZone* zone = zones->Find(eTag(c.id));
        ASSERT_NE(zone, nullptr);
        EXPECT_STREQ(zone->Kind(), c.kind);
        // The cast gives null for an area of another type, so this one line checks both that the
        // yard is a Circle2 and that the other two are not.
        EXPECT_EQ(dynamic_cast<const xGeometry::Circle2*>(zone->Area()) != nullptr, c.circle);
        EXPECT_TRUE(zone->Inside(c.inside));
        EXPECT_FALSE(zone->Inside(c.outside));
        // A random point of the zone falls inside it.
        Vec2 p;
        // The call reports success and writes the point into p, so p is read only after this has
        // passed.
        ASSERT_TRUE(xGeometry::virtual_random_inside_point(*zone->Area(), p));
        EXPECT_TRUE(zone->Inside(Vec3(p, 0.0f)));
    }
    const auto* yard = dynamic_cast<const xGeometry::Circle2*>(zones->Find(eTag("tavern_yard"))->Area());
    EXPECT_EQ(yard->center, Vec2(32, 28));
    EXPECT_EQ(yard->radius, 6.0f);

    // Moving a zone moves its area.
    xHelper::eZone* market = zones->Find(eTag("market"));
    market->Position({0, 0, 0});
    EXPECT_TRUE(market->Inside(Vec3(0, 0, 0)));
    // The second point guards against an area that merely grew to take in the origin.
    EXPECT_FALSE(market->Inside(Vec3(48, 16, 0)));
}

TEST_F(MissionHelpersTest, WaypointsInIdOrderWithTheirGroups) {
    auto* waypoints = xHelper::xWaypoint::eWaypoints::Get();
    ASSERT_NE(waypoints, nullptr);
    // Waypoint 0 is added after the level's own 1, 2 and 3 but must be listed first, which tells
    // id order from order of adding.
    ASSERT_NE(waypoints->Add(0, {1, 1, 0}, eTag("gate")), nullptr);
    EXPECT_EQ(waypoints->Add(2, {}, eTag()), nullptr) << "the id is taken";
    std::vector<int> ids;
    for (const auto* w : waypoints->Waypoints()) ids.push_back(w->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    // The refused Add left waypoint 2 as it was: it still leads to 3.
    EXPECT_EQ(waypoints->Find(2)->next, (std::vector<int>{3}));
    EXPECT_EQ(waypoints->Find(3)->position, Vec3(44, 44, 0));
    EXPECT_EQ(waypoints->Groups(), (std::vector<eTag>{eTag("gate"), eTag("patrol")}));
    EXPECT_EQ(waypoints->Find(9), nullptr);
}

TEST_F(MissionHelpersTest, DebugDrawingIsRecordedOnTheGround) {
    // The whole record is compared below, so entries left from earlier drawing would fail the
    // test.
    xHelper::ClearDebugDrawLog();
    // The height passed is 10, but the record says 2.5: the circle is put on the ground, while the
    // line and the text keep their own heights. Colours are recorded as eight hex digits, alpha
    // first.
    xHelper::DrawGroundedCircle({64, 64, 10}, 1.5f, xColors::BLUE);
    xHelper::DrawLine({0, 0, 0}, {1, 2, 3}, xColors::RED);
    xHelper::DrawText({1, 1, 1}, "hello", 0x80FFFFFFu);
    EXPECT_EQ(xHelper::DebugDrawLog(), (std::vector<std::string>{"circle 64.0 64.0 2.5 1.5 ff0000ff 3.0",
                                                                 "line 0.0 0.0 0.0 1.0 2.0 3.0 ffff0000",
                                                                 "text 1.0 1.0 1.0 80ffffff hello"}));
}

}  // namespace
