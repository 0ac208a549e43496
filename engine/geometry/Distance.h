#pragma once
// Distances between lines, planes, segments and points.
#include "engine/geometry/Line.h"

namespace xGeometry {

// The value "no intersection".
constexpr float NO_DISTANCE = 1e38f;

// Where the line meets the plane, as the multiple t of the line's direction from its origin
// (origin + t * direction is on the plane); NO_DISTANCE when the line runs parallel to it (or the
// direction is zero). With the direction Vec3::K and the origin on the ground, t is the plane's
// height above that point.
float Distance(const eLine& line, const ePlane& plane);
// The squared distance from the point to the nearest point of the segment.
float SqrDistance(const eSegment& segment, const Vec3& point);

}  // namespace xGeometry
