/*
 * Clips the line's range of t, at first zero to infinity, against the box's two planes on each
 * axis in turn; what survives all three is the stretch inside the box. An early return leaves the
 * members at their defaults, which read as a miss.
 */
#include "engine/geometry/Box3RayIsector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace xGeometry {

eBox3RayIsector::eBox3RayIsector(const eLine& line, const eBox3& box) {
    if (box.Empty()) return;
    float lo = 0.0f;
    float hi = std::numeric_limits<float>::infinity();
    const float origin[3] = {line.origin.x, line.origin.y, line.origin.z};
    const float dir[3] = {line.direction.x, line.direction.y, line.direction.z};
    const float min[3] = {box.min.x, box.min.y, box.min.z};
    const float max[3] = {box.max.x, box.max.y, box.max.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(dir[axis]) <= 1e-12f) {
            // Parallel to the slab: inside it or never.
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / dir[axis];
        float t1 = (max[axis] - origin[axis]) / dir[axis];
        // A negative direction reaches the max plane first: origin 5, direction -1 and slab 0 to 2
        // give 5 and 3, swapped to 3 and 5.
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return;
    }
    if (!std::isfinite(hi)) return;  // a zero direction inside the box meets no edge
    m_hit = true;
    m_enter = lo;
    m_exit = hi;
}

}  // namespace xGeometry
