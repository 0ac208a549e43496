#pragma once
// Lines, segments and planes for the distance functions and the ray test.
#include "engine/geometry/Vec3.h"

namespace xGeometry {

// The points origin + t * direction for every t.
struct eLine {
    Vec3 origin;
    Vec3 direction = Vec3::K;
};

// The points from a to b.
struct eSegment {
    Vec3 a;
    Vec3 b;
};

// The points p with normal . p = offset.
struct ePlane {
    Vec3 normal = Vec3::K;
    float offset = 0.0f;

    // The plane through a point with a normal.
    static ePlane Through(const Vec3& point, const Vec3& normal) { return {normal, normal.Dot(point)}; }
};

}  // namespace xGeometry
