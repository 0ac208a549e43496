/*
 * Builds, grows and tests axis-aligned boxes by comparing coordinates one axis at a time. Bounds
 * are inclusive, so boxes that merely touch overlap, and the test in space is the ground test plus
 * a check on z.
 */
#include "engine/geometry/Box3.h"

#include <algorithm>

namespace xGeometry {

eBox3 eBox3::FromCorners(const Vec3& a, const Vec3& b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
            {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

bool eBox3::Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

bool eBox3::Contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

// Corners only move outwards. From an inverted box (minimum +inf, maximum -inf) the first point
// becomes both corners.
void eBox3::Add(const Vec3& p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

bool eBox3::Overlaps(const eBox3& o) const { return Overlaps2(o) && min.z <= o.max.z && o.min.z <= max.z; }

bool eBox3::Overlaps2(const eBox3& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
}

}  // namespace xGeometry
