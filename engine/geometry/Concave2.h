#pragma once
// A polygon on the ground, convex or not, given by its corners in order (either turn). Used for
// zones of any outline; the border counts as inside.
#include <span>
#include <vector>

#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec2.h"

namespace xGeometry {

struct eConcave2 {
    std::vector<Vec2> points;

    // Inside (even-odd rule) or on an edge. A polygon of fewer than three corners holds nothing.
    bool Contains(const Vec2& p) const;
    // The axis-aligned box around the corners (z from 0 to 0); empty for no corners.
    eBox3 Box() const;
    // The mean of the corners.
    Vec2 Centroid() const;
};

// The same test as eConcave2::Contains on corners held elsewhere (an outline on the stack).
bool PolygonContains(std::span<const Vec2> points, const Vec2& p);

}  // namespace xGeometry
