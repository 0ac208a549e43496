#pragma once
// A circle on the ground: centre and radius (the shape of circle zones and circular queries).
#include "engine/geometry/Vec2.h"

namespace xGeometry {

struct eSphere2 {
    Vec2 center;
    float radius = 0.0f;

    // On or inside the circle.
    bool Contains(const Vec2& p) const { return (p - center).SqrLength() <= radius * radius; }
};

}  // namespace xGeometry
