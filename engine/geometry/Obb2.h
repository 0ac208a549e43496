#pragma once
// An oriented box on the ground: its centre, the unit direction of its first axis (the second is
// that turned a quarter counter-clockwise) and its half extents along the two axes. Building areas
// ("build_area") and the box queries of the spatial storage are of this shape.
#include <array>

#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec2.h"

namespace xGeometry {

struct eObb2 {
    Vec2 center;
    Vec2 axis = Vec2::I;
    Vec2 extent;

    // The second axis: the first turned a quarter counter-clockwise.
    Vec2 Axis2() const { return {-axis.y, axis.x}; }
    // The four corners, counter-clockwise from (-extent.x, -extent.y).
    std::array<Vec2, 4> Corners() const;
    // Inside or on the border.
    bool Contains(const Vec2& p) const;
    // The axis-aligned box around it (z from 0 to 0).
    eBox3 Box() const;
};

}  // namespace xGeometry
