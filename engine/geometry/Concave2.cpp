/*
 * Answers containment, bounds and centre queries from a polygon's corner list. Containment treats
 * each edge in turn, first as a border that settles the answer, then as a possible crossing of a
 * ray towards +x.
 */
#include "engine/geometry/Concave2.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace xGeometry {

namespace {

bool OnSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    // The cross product is distance times edge length, so the tolerance grows with the edge: at
    // length 10 the limit is 1e-4, a distance of 1e-5.
    const float scale = std::max(1.0f, ab.SqrLength());
    if (std::fabs(ab.Cross(ap)) > 1e-6f * scale) return false;
    const float t = ap.Dot(ab);
    return t >= 0.0f && t <= ab.SqrLength();
}

}  // namespace

bool eConcave2::Contains(const Vec2& p) const { return PolygonContains(points, p); }

bool PolygonContains(std::span<const Vec2> points, const Vec2& p) {
    const size_t n = points.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        if (OnSegment(p, a, b)) return true;
        // A corner level with p counts as not above it, so a ray through a shared corner is not
        // counted twice. Horizontal edges never pass, which keeps the division below off zero.
        if ((a.y > p.y) != (b.y > p.y)) {
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

eBox3 eConcave2::Box() const {
    if (points.empty()) {
        const float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf, 0.0f}, {-inf, -inf, 0.0f}};
    }
    eBox3 box({points[0], 0.0f}, {points[0], 0.0f});
    for (const Vec2& p : points) box.Add({p, 0.0f});
    return box;
}

Vec2 eConcave2::Centroid() const {
    Vec2 sum;
    for (const Vec2& p : points) sum += p;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace xGeometry
