/*
 * Solves line against plane and point against segment by projecting with dot products.
 */
#include "engine/geometry/Distance.h"

#include <algorithm>
#include <cmath>

namespace xGeometry {

float Distance(const eLine& line, const ePlane& plane) {
    const float along = plane.normal.Dot(line.direction);
    if (std::fabs(along) <= 1e-12f) return NO_DISTANCE;
    return (plane.offset - plane.normal.Dot(line.origin)) / along;
}

float SqrDistance(const eSegment& segment, const Vec3& point) {
    const Vec3 ab = segment.b - segment.a;
    const float len2 = ab.SqrLength();
    // A segment of zero length has no direction to project on, so t = 0 measures to a; the clamp
    // keeps the nearest point between the ends.
    float t = len2 > 0.0f ? (point - segment.a).Dot(ab) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (segment.a + ab * t - point).SqrLength();
}

}  // namespace xGeometry
