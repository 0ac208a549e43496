/*
 * Pins the integer arithmetic of the rectangle helpers and the exact text form of points and
 * rectangles.
 */
#include "txml/ValueKinds.h"

#include <gtest/gtest.h>

namespace {

bool Same(const TXML::Rect& a, const TXML::Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(ValueKindsTest, RectHelpers) {
    // The zero-sized operand adds nothing; counting its origin would give (0, 0, 7, 7).
    EXPECT_TRUE(Same(TXML::Rect{5, 5, 2, 2}, TXML::Rect{0, 0, 0, 0}.Union(TXML::Rect{5, 5, 2, 2})));
    EXPECT_TRUE(Same(TXML::Rect{0, 0, 7, 7}, TXML::Rect{0, 0, 2, 2}.Union(TXML::Rect{5, 5, 2, 2})));
    // Both corners count as inside: 3 - 1 + 1 = 3 wide, 4 - 1 + 1 = 4 high.
    EXPECT_TRUE(Same(TXML::Rect{1, 1, 3, 4}, TXML::Rect::FromCorners(TXML::IPoint2{3, 4}, TXML::IPoint2{1, 1})));

    TXML::Rect box{0, 0, 3, 4};
    // Odd gaps round down: x = 10 + (10 - 3) / 2 = 13, y = 20 + (9 - 4) / 2 = 22.
    box.CenterIn(TXML::Rect{10, 20, 10, 9});
    EXPECT_TRUE(Same(TXML::Rect{13, 22, 3, 4}, box));
}

TEST(ValueKindsTest, DiagnosticTexts) {
    EXPECT_EQ("(1, -2)", TXML::ToString(TXML::IPoint2{1, -2}));
    EXPECT_EQ("(pos=(1, 2), size=(3, 4))", TXML::ToString(TXML::Rect{1, 2, 3, 4}));
}

}  // namespace
