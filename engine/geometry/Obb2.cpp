/*
 * Handles a rectangle turned on the ground, with extent holding half sizes along its two axes.
 */
#include "engine/geometry/Obb2.h"

#include <cmath>

namespace xGeometry {

std::array<Vec2, 4> eObb2::Corners() const {
    const Vec2 u = axis * extent.x;
    const Vec2 v = Axis2() * extent.y;
    return {center - u - v, center + u - v, center + u + v, center - u + v};
}

bool eObb2::Contains(const Vec2& p) const {
    const Vec2 d = p - center;
    // The projections compare directly with extent only while the axes have unit length.
    return std::fabs(d.Dot(axis)) <= extent.x && std::fabs(d.Dot(Axis2())) <= extent.y;
}

eBox3 eObb2::Box() const {
    // Each half size adds its axis's share: axis (0.6, 0.8) with extent (2, 1) gives hx = 1.2 +
    // 0.8 = 2.
    const float hx = std::fabs(axis.x) * extent.x + std::fabs(axis.y) * extent.y;
    const float hy = std::fabs(axis.y) * extent.x + std::fabs(axis.x) * extent.y;
    return {{center.x - hx, center.y - hy, 0.0f}, {center.x + hx, center.y + hy, 0.0f}};
}

}  // namespace xGeometry
