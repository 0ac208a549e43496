/*
 * Checks that a rectangle and its texture coordinates survive the trip into a quad's four vertices
 * and back. The vertices run clockwise from the top left, and position and texture corners must
 * follow the same order.
 */
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

#include <gtest/gtest.h>

namespace {

using GUI::FPoint;
using GUI::RectCorners;

// Each corner of the rectangle and where the quad holds it.
TEST(CornerOrders, TheRectanglesCornersGoRoundTheQuadAndBack) {
    // No two corners share a value, so a swapped pair of corners or a swapped x and y cannot go
    // unnoticed.
    const RectCorners rect{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    const RectCorners uv{{0.1f, 0.2f}, {0.3f, 0.4f}, {0.5f, 0.6f}, {0.7f, 0.8f}};
    const GUI::Quad quad = GUI::ToQuad(rect, uv, 0xFF102030u);
    struct Case {
        const char* corner;
        FPoint position;
        FPoint texture;
        int vertex;
    };
    const Case cases[] = {
        {"top-left", rect.topLeft, uv.topLeft, 0},
        {"top-right", rect.topRight, uv.topRight, 1},
        {"bottom-right", rect.bottomRight, uv.bottomRight, 2},
        {"bottom-left", rect.bottomLeft, uv.bottomLeft, 3},
    };
    for (const Case& c : cases) {
        const GUI::QuadVertex& vertex = quad.vertices[c.vertex];
        EXPECT_EQ(c.position, (FPoint{vertex.x, vertex.y})) << c.corner;
        EXPECT_EQ(c.texture, (FPoint{vertex.u, vertex.v})) << c.corner;
        EXPECT_EQ(0xFF102030u, vertex.colour) << c.corner;
    }
    // The way back compares whole rectangles, so it has to undo the vertex order exactly.
    EXPECT_EQ(rect, GUI::PositionsOf(quad));
    EXPECT_EQ(uv, GUI::TextureCoordinatesOf(quad));
}

}  // namespace
