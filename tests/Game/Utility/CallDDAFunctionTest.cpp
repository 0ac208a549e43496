// The geometry functions by name: "Construct" gives any area's axis-aligned box; a shape without
// the function is reported and leaves the result alone.
#include "Game/Utility/CallDDAFunction.h"

#include <gtest/gtest.h>

#include "engine/core/DebugCapture.h"
#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Sphere2.h"

namespace {

// Calls geometry functions that are looked up by name and by the shape's type, once where the
// shape has an entry and once where it has none.
TEST(CallDDAFunctionTest, ConstructGivesTheBoxOfAnArea) {
    xGeometry::eObb2 turned;
    turned.center = Vec2(10.0f, 20.0f);
    turned.axis = Vec2(0.0f, 1.0f);
    turned.extent = Vec2(4.0f, 2.0f);
    xGeometry::eBox3 box;
    ASSERT_TRUE(Utility::CallDDAConstruct(box, xGeometry::eBoundingObb2(turned)));
    // The first axis points along y, so the extent 4 applies to y and 2 to x: 10 ± 2 gives 8 to 12
    // and 20 ± 4 gives 16 to 24.
    EXPECT_EQ(box.min, Vec3(8.0f, 16.0f, 0.0f));
    EXPECT_EQ(box.max, Vec3(12.0f, 24.0f, 0.0f));
    ASSERT_TRUE(Utility::CallDDAConstruct(box, xGeometry::eCircle2(xGeometry::eSphere2{{1.0f, 1.0f}, 2.0f})));
    EXPECT_EQ(box.min, Vec3(-1.0f, -1.0f, 0.0f));
}

TEST(CallDDAFunctionTest, AShapeWithoutTheFunctionIsReported) {
    // A function table under a new name, with no shape registered in it.
    const xGeometry::eVirtualFunction<xGeometry::eBox3> none("Nothing", "eBox3");
    xGeometry::eBox3 box(Vec3(1.0f, 2.0f, 3.0f), Vec3(4.0f, 5.0f, 6.0f));
    xDebug::eCapture reports;
    EXPECT_FALSE(Utility::CallDDAFunction("Nothing", box, xGeometry::eCircle2(xGeometry::eSphere2{{0.0f, 0.0f}, 1.0f}), none));
    // The report names the inner type eSphere2, although an eCircle2 was passed.
    EXPECT_EQ(reports.Texts(), std::vector<string>{"xGeometry: \"Nothing\" <eBox3> for <eSphere2> is not registered"});
    EXPECT_EQ(box.min, Vec3(1.0f, 2.0f, 3.0f));
}

}  // namespace
