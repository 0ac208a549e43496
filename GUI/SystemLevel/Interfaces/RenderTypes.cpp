/*
 * Converts between separate position and texture rectangles and the interleaved vertices of a
 * quad. All three functions index the same order table, so the directions stay inverse to each
 * other as long as only that table defines the order.
 */
#include "GUI/SystemLevel/Interfaces/RenderTypes.h"

namespace GUI {
namespace {

// Where each quad vertex (TL, TR, BR, BL) takes its corner from.
constexpr FPoint RectCorners::* const QUAD_ORDER[4] = {&RectCorners::topLeft, &RectCorners::topRight,
                                                      &RectCorners::bottomRight, &RectCorners::bottomLeft};

}  // namespace

Quad ToQuad(const RectCorners& rect, const RectCorners& uv, uint32_t colour) {
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        // Index 2 reads bottomRight, although bottomLeft is the third member of RectCorners.
        const FPoint& position = rect.*QUAD_ORDER[i];
        const FPoint& texture = uv.*QUAD_ORDER[i];
        quad.vertices[i] = QuadVertex{position.x, position.y, texture.x, texture.y, colour};
    }
    return quad;
}

RectCorners PositionsOf(const Quad& quad) {
    RectCorners corners;
    // Texture coordinates and colour are dropped here.
    for (int i = 0; i < 4; ++i) corners.*QUAD_ORDER[i] = FPoint{quad.vertices[i].x, quad.vertices[i].y};
    return corners;
}

RectCorners TextureCoordinatesOf(const Quad& quad) {
    RectCorners corners;
    for (int i = 0; i < 4; ++i) corners.*QUAD_ORDER[i] = FPoint{quad.vertices[i].u, quad.vertices[i].v};
    return corners;
}

}  // namespace GUI
