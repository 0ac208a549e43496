#pragma once
// An axis-aligned box from its minimum to its maximum corner (what "Construct" makes of an area,
// the map bounds, volumes in the spatial storage). A box whose minimum exceeds its maximum on some
// axis is empty.
#include "engine/geometry/Vec3.h"

namespace xGeometry {

struct eBox3 {
    Vec3 min;
    Vec3 max;

    constexpr eBox3() = default;
    constexpr eBox3(const Vec3& lo, const Vec3& hi) : min(lo), max(hi) {}

    // The box with the corners put in order on each axis.
    static eBox3 FromCorners(const Vec3& a, const Vec3& b);

    bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 HalfExtents() const { return (max - min) * 0.5f; }
    bool Contains(const Vec3& p) const;
    // On the ground plane only (z ignored).
    bool Contains(const Vec2& p) const;
    // Grows the box to take the point in.
    void Add(const Vec3& p);
    eBox3 Translated(const Vec3& offset) const { return {min + offset, max + offset}; }
    // Grown by `margin` on every side of every axis.
    eBox3 Grown(const Vec3& margin) const { return {min - margin, max + margin}; }
    bool Overlaps(const eBox3& o) const;
    // The same on the ground plane only.
    bool Overlaps2(const eBox3& o) const;
    bool operator==(const eBox3& o) const { return min == o.min && max == o.max; }
};

}  // namespace xGeometry
