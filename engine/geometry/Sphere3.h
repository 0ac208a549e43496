#pragma once
// A ball: centre and radius (bounding spheres of spatial queries).
#include "engine/geometry/Vec3.h"

namespace xGeometry {

struct eSphere3 {
    Vec3 center;
    float radius = 0.0f;

    bool Contains(const Vec3& p) const { return (p - center).SqrLength() <= radius * radius; }
};

}  // namespace xGeometry
