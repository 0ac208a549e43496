// Bounding objects: the pair tests of the dispatch table, the unregistered pair, points in areas,
// the functions by geometry type and the line and distance helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DebugCapture.h"
#include "engine/core/Random.h"
#include "engine/geometry/Box3RayIsector.h"
#include "engine/geometry/Distance.h"
#include "engine/geometry/Intersecting.h"
#include "engine/geometry/VirtualFunction.h"

namespace {

using namespace xGeometry;

std::unique_ptr<eBoundingObject> Circle(float x, float y, float r) { return std::make_unique<eCircle2>(eSphere2{{x, y}, r}); }
// The extent ex runs along the axis and ey across it; normalising lets callers pass a plain
// direction such as {1, 1}.
std::unique_ptr<eBoundingObject> Obb(float x, float y, float ex, float ey, Vec2 axis = Vec2::I) {
    return std::make_unique<eBoundingObb2>(eObb2{{x, y}, axis.Normalized(), {ex, ey}});
}
// An L: the square 0..4 with the quarter 2..4 x 2..4 cut out.
std::unique_ptr<eBoundingObject> Ell() {
    return std::make_unique<eBoundingConcave2>(eConcave2{{{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}});
}
std::unique_ptr<eBoundingObject> Ball(float x, float y, float z, float r) {
    return std::make_unique<eBoundingSphere>(eSphere3{{x, y, z}, r});
}
std::unique_ptr<eBoundingObject> Box(Vec3 lo, Vec3 hi) { return std::make_unique<eBoundingBox3>(eBox3(lo, hi)); }

// One row of the pair table: it owns both shapes, and the expected answer holds for either order
// of the arguments.
struct ePairCase {
    const char* what;
    std::unique_ptr<eBoundingObject> a;
    std::unique_ptr<eBoundingObject> b;
    bool meets;
};

TEST(IntersectingTest, RegisteredPairsAnswerInEitherOrder) {
    // Offsets of d on both x and z put the ball's centre sqrt(0.5 + 0.5) = 1 from the box's upper
    // edge, which a radius of 1.01 just reaches.
    const float d = std::sqrt(0.5f);
    // The near misses sit close to the limit. The corner (2, 2) is 1.414 from (3, 3), between the
    // radii 1.3 and 1.5. The turned unit box reaches 1.414 along x, past a side at 2.3 - 1 = 1.3
    // but short of one at 2.5 - 1 = 1.5. When a solid shape meets a flat one, height plays no
    // part, so the ball at z = 50 still meets its circle.
    ePairCase cases[] = {
        {"circles touching", Circle(0, 0, 1), Circle(2, 0, 1), true},
        {"circles apart", Circle(0, 0, 1), Circle(2.1f, 0, 1), false},
        {"circle at a box corner", Circle(3, 3, 1.5f), Obb(0, 0, 2, 2), true},
        {"circle off a box corner", Circle(3, 3, 1.3f), Obb(0, 0, 2, 2), false},
        {"turned box reaching a box", Obb(0, 0, 1, 1, {1, 1}), Obb(2.3f, 0, 1, 1), true},
        {"turned box short of a box", Obb(0, 0, 1, 1, {1, 1}), Obb(2.5f, 0, 1, 1), false},
        {"box inside a box", Obb(0, 0, 0.5f, 0.5f), Obb(0, 0, 3, 3), true},
        {"circle in the notch of an L", Circle(3.2f, 3.2f, 0.5f), Ell(), false},
        {"circle on an arm of an L", Circle(3, 1, 0.5f), Ell(), true},
        {"box in the notch of an L", Obb(3.2f, 3.2f, 0.6f, 0.6f), Ell(), false},
        {"box across an edge of an L", Obb(2.2f, 3, 0.5f, 0.5f), Ell(), true},
        {"balls touching", Ball(0, 0, 0, 1), Ball(0, 0, 2, 1), true},
        {"ball above a box", Ball(0, 0, 5, 1), Box({-1, -1, 0}, {1, 1, 3}), false},
        {"ball at a box edge", Ball(1 + d, 0, 3 + d, 1.01f), Box({-1, -1, 0}, {1, 1, 3}), true},
        {"boxes overlapping", Box({0, 0, 0}, {2, 2, 2}), Box({1, 1, 1}, {3, 3, 3}), true},
        {"boxes at different heights", Box({0, 0, 0}, {2, 2, 2}), Box({1, 1, 3}, {3, 3, 4}), false},
        {"a ball meets a circle by its outline on the ground", Ball(0, 0, 50, 1), Circle(1.5f, 0, 1), true},
        {"a high box meets an oriented box on the ground", Box({0, 0, 10}, {1, 1, 11}), Obb(1.5f, 0.5f, 1, 1), true},
        {"a box meets an L on the ground", Box({3, 3, 0}, {4, 4, 9}), Ell(), false},
    };
    // The capture opens before the first test and is read after the last, so a report from any
    // pair in either order fails the test.
    xDebug::eCapture capture;
    for (const ePairCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IsRegistered(c.a->Type(), c.b->Type()));
        EXPECT_EQ(Intersecting(*c.a, *c.b), c.meets);
        EXPECT_EQ(Intersecting(*c.b, *c.a), c.meets);
    }
    EXPECT_TRUE(capture.Reports().empty());
}

// A circle against a box is decided by its distance to the box away from the radius; the answer
// must stay the one the box's outline gives (a polygon of the same corners), at the radius to the
// last bit too, for thin and far-off boxes and radii from none to large.
TEST(IntersectingTest, ACircleAndABoxAnswerAsTheBoxOutlineDoes) {
    // An ordinary box, one only 0.002 wide, one far from the origin and one shrunk to a point.
    // Near x = 1003.75 neighbouring floats are about 6e-5 apart, so a radius of 1e-5 is lost when
    // added there, and both shapes must still agree.
    const eBox3 boxes[] = {{{-0.4f, -0.4f, 0}, {0.4f, 0.4f, 1.8f}},
                           {{10.3f, 5.1f, 0}, {10.302f, 9.7f, 1}},
                           {{1000.25f, -2000.5f, 0}, {1003.75f, -1999.1f, 1}},
                           {{0, 0, 0}, {0, 0, 0}}};
    const float radii[] = {0.0f, 1e-5f, 0.3f, 2.0f, 50.0f};
    int mismatches = 0, checked = 0;
    for (const eBox3& box : boxes) {
        const eBoundingBox3 box3(box);
        // The shapes are passed as their base class, so the pair is chosen by run-time type as in
        // the table test above.
        const eBoundingObject& boxShape = box3;
        // The same rectangle as a four-cornered polygon, listed counter-clockwise; its answer is
        // the reference for the box's.
        const eBoundingConcave2 concave(eConcave2{{{box.min.x, box.min.y}, {box.max.x, box.min.y},
                                                   {box.max.x, box.max.y}, {box.min.x, box.max.y}}});
        const eBoundingObject& outline = concave;
        const Vec2 centre((box.min.x + box.max.x) * 0.5f, (box.min.y + box.max.y) * 0.5f);
        for (float r : radii) {
            // Points at the radius beside an edge and off a corner, nudged a few bits either way,
            // and points on a grid from inside the box to well beyond the radius.
            std::vector<Vec2> points;
            // The second distance is used on both axes off a corner: r * 0.707 each way is r along
            // the diagonal, for example 1.414 and 1.414 for r = 2.
            const float dist[] = {r, r * std::sqrt(0.5f)};
            for (int k = -3; k <= 3; ++k) {
                const auto nudge = [&](float v) {
                    // Each pass steps to the next representable float, so k = -3 lands three
                    // floats below v and k = 0 leaves v unchanged.
                    for (int i = 0; i < std::abs(k); ++i) v = std::nextafter(v, k > 0 ? INFINITY : -INFINITY);
                    return v;
                };
                points.push_back({nudge(box.max.x + dist[0]), centre.y});
                points.push_back({centre.x, nudge(box.min.y - dist[0])});
                points.push_back({nudge(box.max.x + dist[1]), nudge(box.max.y + dist[1])});
                points.push_back({nudge(box.min.x - dist[1]), nudge(box.min.y - dist[1])});
            }
            // The grid reaches 12 / 8 = 1.5 times (r + 1) from the centre; for r = 2 that is 4.5
            // in steps of 0.375.
            for (int i = -12; i <= 12; ++i) {
                for (int j = -12; j <= 12; ++j)
                    points.push_back({centre.x + (r + 1.0f) * static_cast<float>(i) / 8.0f,
                                      centre.y + (r + 1.0f) * static_cast<float>(j) / 8.0f});
            }
            for (const Vec2& p : points) {
                const eCircle2 disc(eSphere2{p, r});
                const eBoundingObject& circle = disc;
                const bool expected = Intersecting(circle, outline);
                // A wrong answer adds one, and the two orders count separately, so one point can
                // add two.
                mismatches += Intersecting(circle, boxShape) != expected;
                mismatches += Intersecting(boxShape, circle) != expected;
                ++checked;
            }
        }
    }
    // A guard against loops that test next to nothing: 28 nudged and 625 grid points for each of 4
    // boxes and 5 radii make 13060.
    EXPECT_GT(checked, 2000);
    EXPECT_EQ(mismatches, 0);
}

TEST(IntersectingTest, AnUnregisteredPairIsReportedThroughCallError) {
    xDebug::eCapture capture;
    EXPECT_FALSE(IsRegistered(eGeometryType::Concave2, eGeometryType::Concave2));
    // The two shapes coincide, so false here means that no function exists for the pair, not that
    // they are apart. Only the captured error tells the two meanings apart.
    EXPECT_FALSE(Intersecting(*Ell(), *Ell()));
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, "xGeometry: \"Intersecting\" <bool> for <eConcave2, eConcave2> is not registered");

    // Without clearing, the error from the pair above would still be counted in the next size
    // check.
    capture.Clear();
    // This form takes a single geometry type and a reason of its own, which replaces the "is not
    // registered" ending.
    CallError("RandomInsidePoint", "Vec2", "eObb2", "registered but not exist");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_EQ(capture.Errors()[0].text, "xGeometry: \"RandomInsidePoint\" <Vec2> for <eObb2> registered but not exist");
}

TEST(IntersectingTest, PointsInsideEveryKindWithTheBorderIn) {
    // The flat areas ignore height, as the circle's inside point at z = 9 shows. The box turned to
    // {0, 1} reaches 2 along y and 1 along x, so (0.5, 1.5) is inside, (1, 0) on the border and
    // (1.5, 0) outside.
    struct {
        std::unique_ptr<eBoundingObject> area;
        Vec3 inside, border, outside;
    } cases[] = {
        {Circle(0, 0, 2), {1, 1, 9}, {2, 0, 0}, {1.5f, 1.5f, 0}},
        {Obb(0, 0, 2, 1, {0, 1}), {0.5f, 1.5f, 0}, {1, 0, 0}, {1.5f, 0, 0}},
        {Ell(), {1, 3, 0}, {2, 3, 0}, {3, 3, 0}},
        {Ball(0, 0, 0, 1), {0, 0, 0.9f}, {0, 0, 1}, {0, 0, 1.1f}},
        {Box({0, 0, 0}, {1, 1, 1}), {0.5f, 0.5f, 0.5f}, {1, 1, 1}, {0.5f, 0.5f, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area->TypeName());
        EXPECT_TRUE(Intersecting(c.inside, *c.area));
        EXPECT_TRUE(Intersecting(c.border, *c.area));
        EXPECT_FALSE(Intersecting(c.outside, *c.area));
    }
}

TEST(BoundingObjectTest, TypeNamesAndTheRunTimeTestOfCircles) {
    const auto circle = Circle(1, 2, 3);
    // The name is that of the geometry held, not of the bounding class built around it.
    EXPECT_STREQ(circle->TypeName(), "eSphere2");
    ASSERT_NE(dynamic_cast<const Circle2*>(circle.get()), nullptr);
    EXPECT_EQ(dynamic_cast<const Circle2*>(circle.get())->radius, 3.0f);
    // The temporary shape lives until the end of the whole expression, so the raw pointer is valid
    // for the cast.
    EXPECT_EQ(dynamic_cast<const Circle2*>(Obb(0, 0, 1, 1).get()), nullptr);
    EXPECT_STREQ(Ell()->TypeName(), "eConcave2");
    EXPECT_NE(dynamic_cast<const eBoundingTemplate<eConcave2>*>(Ell().get()), nullptr);
}

TEST(BoundingObjectTest, PlacingTurnsAndMovesTheShape) {
    auto box = Obb(1, 0, 2, 1);
    // A quarter turn about z takes the centre (1, 0) to (0, 1), and the move then brings it to
    // (10, 1). The turn is about the origin, not the box's own centre.
    Matrix34 placement(Matrix33::RotationZ(1.57079632679f), Vec3(10, 0, 0));
    box->Place(placement);
    // The static_cast relies on Obb having built exactly this type.
    const eObb2& placed = static_cast<const eBoundingObb2&>(*box);
    EXPECT_NEAR(placed.center.x, 10.0f, 1e-5f);
    EXPECT_NEAR(placed.center.y, 1.0f, 1e-5f);
    EXPECT_NEAR(placed.axis.x, 0.0f, 1e-5f);
    EXPECT_NEAR(placed.axis.y, 1.0f, 1e-5f);
    const eBox3 aabb = box->Box();
    // The long half of 2 now lies along y, so the box is 2 wide and 4 deep.
    EXPECT_NEAR(aabb.max.x - aabb.min.x, 2.0f, 1e-5f);
    EXPECT_NEAR(aabb.max.y - aabb.min.y, 4.0f, 1e-5f);
}

TEST(VirtualFunctionTest, ConstructGivesTheAxisAlignedBox) {
    eBox3 box;
    ASSERT_TRUE(virtual_constructor(*Obb(0, 0, 2, 1, {1, 1}), box));
    // At 45 degrees both extents add up on each axis: (2 + 1) * 0.707 = 2.12.
    const float h = 3.0f * std::sqrt(0.5f);
    EXPECT_NEAR(box.max.x, h, 1e-5f);
    EXPECT_NEAR(box.min.y, -h, 1e-5f);
    // A flat shape gives a box without height, lying at z = 0.
    EXPECT_EQ(box.min.z, 0.0f);
    EXPECT_EQ(box.max.z, 0.0f);
    // The same box is passed again, so the values left by the oriented one must be fully
    // overwritten.
    ASSERT_TRUE(virtual_constructor(*Ball(1, 1, 1, 1), box));
    EXPECT_EQ(box, eBox3({0, 0, 0}, {2, 2, 2}));
    EXPECT_STREQ(virtual_constructor.Name(), "Construct");
    EXPECT_STREQ(virtual_random_inside_point.ResultName(), "Vec2");
}

TEST(VirtualFunctionTest, RandomInsidePointDrawsFromTheRandomizerOnly) {
    // Both generators start from a known state, and the Reset at the end keeps this test's draws
    // from reaching later ones.
    xRnd::Reset();
    xRnd::synced.SetState(99);
    // The braces make an initializer_list whose elements are const, and a unique_ptr cannot be
    // copied, so the loop has to go by reference.
    const auto shapes = {Circle(5, 5, 2), Obb(0, 0, 3, 1, {1, 2}), Ell(), Box({0, 0, 0}, {1, 2, 3})};
    uint32_t lastCounter = 0;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape->TypeName());
        for (int i = 0; i < 20; ++i) {
            Vec2 p;
            ASSERT_TRUE(virtual_random_inside_point(*shape, p));
            // The point is tested at z = 0, which is the bottom face of the solid box; it passes
            // there because borders count as inside.
            EXPECT_TRUE(shape->Contains({p, 0.0f}));
        }
        // The counter must grow for each shape, which rules out a point made without drawing from
        // the synchronised generator.
        EXPECT_GT(xRnd::synced.Counter(), lastCounter);
        lastCounter = xRnd::synced.Counter();
    }
    EXPECT_EQ(xRnd::std.Counter(), 0u);
    // Two draws per circle point: the same seed, the same point.
    Vec2 a, b;
    xRnd::synced.SetState(7);
    virtual_random_inside_point(*Circle(0, 0, 1), a);
    xRnd::synced.SetState(7);
    // Read after the state is set again, so the difference counts the draws for b alone.
    const uint32_t before = xRnd::synced.Counter();
    virtual_random_inside_point(*Circle(0, 0, 1), b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(xRnd::synced.Counter() - before, 2u);
    // A peer-local caller points the randomizer elsewhere: the synchronised generator stays.
    {
        // The guard is confined to this block; the draws inside it go to std, so the count taken
        // since before stays at 2.
        xRnd::eUseGenerator local(xRnd::std);
        virtual_random_inside_point(*Circle(0, 0, 1), a);
    }
    EXPECT_EQ(xRnd::synced.Counter() - before, 2u);
    xRnd::Reset();
}

TEST(DistanceTest, LineToPlaneAndSegmentToPoint) {
    // The vertical through (1, 0) meets the plane z = x + 1 at height 2.
    const ePlane tilted = ePlane::Through({0, 0, 1}, Vec3(-1, 0, 1).Normalized());
    EXPECT_NEAR(Distance({{1, 0, 0}, Vec3::K}, tilted), 2.0f, 1e-5f);
    // The line runs along x at height 0, parallel to the plane at height 1, so there is no
    // crossing and the marker value comes back.
    EXPECT_EQ(Distance({{1, 0, 0}, Vec3::I}, ePlane::Through({0, 0, 1}, Vec3::K)), NO_DISTANCE);
    const eSegment segment{{0, 0, 0}, {4, 0, 0}};
    // The nearest point is clamped to the segment: (2, 0, 0) gives 3 * 3 = 9, the start gives 1 +
    // 1 = 2 and the end gives 2 * 2 = 4. The last segment has no length and is measured as a
    // single point.
    EXPECT_FLOAT_EQ(SqrDistance(segment, {2, 3, 0}), 9.0f);
    EXPECT_FLOAT_EQ(SqrDistance(segment, {-1, 0, 1}), 2.0f);
    EXPECT_FLOAT_EQ(SqrDistance(segment, {6, 0, 0}), 4.0f);
    EXPECT_FLOAT_EQ(SqrDistance({{1, 1, 1}, {1, 1, 1}}, {1, 1, 3}), 4.0f);
}

TEST(Box3RayIsectorTest, WhereALineLeavesTheMapBox) {
    const eBox3 map({0, 0, -1}, {64, 32, 1});
    const eBox3RayIsector fromInside({{10, 10, 0}, {1, 0, 0}}, map);
    ASSERT_TRUE(fromInside.IsIntersect());
    // The start lies inside, so entry is 0 and not the -10 where the line behind it would cross;
    // the exit is 64 - 10 = 54.
    EXPECT_FLOAT_EQ(fromInside.Enter(), 0.0f);
    EXPECT_FLOAT_EQ(fromInside.Exit(), 54.0f);
    const eBox3RayIsector fromOutside({{-10, 16, 0}, {2, 0, 0}}, map);
    ASSERT_TRUE(fromOutside.IsIntersect());
    // Results are multiples of the direction, not lengths: with a direction of length 2, entry is
    // 10 / 2 = 5 and exit 74 / 2 = 37.
    EXPECT_FLOAT_EQ(fromOutside.Enter(), 5.0f);
    EXPECT_FLOAT_EQ(fromOutside.Exit(), 37.0f);
    // Three misses: a line passing beside the box at y = 40, one heading away from it, and one
    // without direction, refused even though it starts inside.
    EXPECT_FALSE(eBox3RayIsector({{-10, 40, 0}, {1, 0, 0}}, map).IsIntersect());
    EXPECT_FALSE(eBox3RayIsector({{-10, 16, 0}, {-1, 0, 0}}, map).IsIntersect());
    EXPECT_FALSE(eBox3RayIsector({{10, 10, 0}, {0, 0, 0}}, map).IsIntersect());
}

}  // namespace
