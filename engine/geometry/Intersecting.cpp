#include "engine/geometry/Intersecting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace xGeometry {

namespace {

// Corners in order, held by the caller: a box's or an obb's outline on the stack, a polygon's own
// corners. No test allocates.
using ePolygon = std::span<const Vec2>;

// Squared distance from p to the segment a-b.
float SqrDistanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float len2 = ab.SqrLength();
    float t = len2 > 0.0f ? (p - a).Dot(ab) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (a + ab * t - p).SqrLength();
}

bool SegmentsCross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const auto side = [](const Vec2& p, const Vec2& q, const Vec2& r) { return (q - p).Cross(r - p); };
    const float d1 = side(c, d, a);
    const float d2 = side(c, d, b);
    const float d3 = side(a, b, c);
    const float d4 = side(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    const auto on = [](const Vec2& p, const Vec2& q, const Vec2& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && on(c, d, a)) || (d2 == 0 && on(c, d, b)) || (d3 == 0 && on(a, b, c)) || (d4 == 0 && on(a, b, d));
}

// A circle and any polygon: the centre inside, or an edge within the radius.
bool CirclePolygon(const eSphere2& c, const ePolygon& poly) {
    if (poly.size() < 3) return false;
    if (PolygonContains(poly, c.center)) return true;
    const float r2 = c.radius * c.radius;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if (SqrDistanceToSegment(c.center, poly[j], poly[i]) <= r2) return true;
    }
    return false;
}

// Two convex polygons: no separating axis among their edge normals.
bool ConvexConvex(const ePolygon& a, const ePolygon& b) {
    for (const ePolygon* poly : {&a, &b}) {
        for (size_t i = 0, j = poly->size() - 1; i < poly->size(); j = i++) {
            const Vec2 edge = (*poly)[i] - (*poly)[j];
            const Vec2 normal(-edge.y, edge.x);
            float minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
            for (const Vec2& p : a) {
                minA = std::min(minA, p.Dot(normal));
                maxA = std::max(maxA, p.Dot(normal));
            }
            for (const Vec2& p : b) {
                minB = std::min(minB, p.Dot(normal));
                maxB = std::max(maxB, p.Dot(normal));
            }
            if (maxA < minB || maxB < minA) return false;
        }
    }
    return true;
}

// Any polygon with a convex one: a corner of either inside the other, or two edges crossing.
bool PolygonConvex(const ePolygon& poly, const ePolygon& convex) {
    if (poly.size() < 3 || convex.size() < 3) return false;
    for (const Vec2& p : poly) {
        if (PolygonContains(convex, p)) return true;
    }
    for (const Vec2& p : convex) {
        if (PolygonContains(poly, p)) return true;
    }
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        for (size_t k = 0, l = convex.size() - 1; k < convex.size(); l = k++) {
            if (SegmentsCross(poly[j], poly[i], convex[l], convex[k])) return true;
        }
    }
    return false;
}

using eQuad = std::array<Vec2, 4>;

eQuad Outline(const eObb2& s) { return s.Corners(); }

eQuad Outline(const eBox3& s) {
    return {Vec2{s.min.x, s.min.y}, Vec2{s.max.x, s.min.y}, Vec2{s.max.x, s.max.y}, Vec2{s.min.x, s.max.y}};
}

// The outline on the ground of a shape that has one: a circle (radius >= 0) or a polygon.
struct eFlat {
    bool circle = false;
    eSphere2 disc;
    eQuad quad;     // the outline of a box or an obb
    ePolygon poly;  // the outline: `quad` or a polygon's corners
    bool convex = true;

    eFlat() = default;
    eFlat(const eFlat&) = delete;  // `poly` may point into `quad`
    eFlat& operator=(const eFlat&) = delete;
};

void Flatten(const eBoundingObject& o, eFlat& f) {
    switch (o.Type()) {
        case eGeometryType::Sphere2:
            f.circle = true;
            f.disc = static_cast<const eCircle2&>(o).Shape();
            break;
        case eGeometryType::Sphere3: {
            const eSphere3& s = static_cast<const eBoundingSphere&>(o).Shape();
            f.circle = true;
            f.disc = {s.center.XY(), s.radius};
            break;
        }
        case eGeometryType::Obb2:
            f.quad = Outline(static_cast<const eBoundingObb2&>(o).Shape());
            f.poly = f.quad;
            break;
        case eGeometryType::Box3:
            f.quad = Outline(static_cast<const eBoundingBox3&>(o).Shape());
            f.poly = f.quad;
            break;
        case eGeometryType::Concave2:
            f.poly = static_cast<const eBoundingConcave2&>(o).Shape().points;
            f.convex = false;
            break;
    }
}

// Two shapes by their outlines on the ground.
bool FlatPair(const eBoundingObject& a, const eBoundingObject& b) {
    eFlat fa, fb;
    Flatten(a, fa);
    Flatten(b, fb);
    if (fa.circle && fb.circle) return Intersecting(fa.disc, fb.disc);
    if (fa.circle) return CirclePolygon(fa.disc, fb.poly);
    if (fb.circle) return CirclePolygon(fb.disc, fa.poly);
    if (fa.convex && fb.convex) return ConvexConvex(fa.poly, fb.poly);
    return fb.convex ? PolygonConvex(fa.poly, fb.poly) : PolygonConvex(fb.poly, fa.poly);
}

// A circle and a box on the ground decided by the distance from the centre to the box when that
// distance is clearly inside or outside the radius: the outline test above rounds differently, but
// its errors (and its on-an-edge tolerance) stay far below the margin, so both give the same answer.
// Near the radius, for a thin box or a value that is no finite number, the outline test decides.
// Walkers steering in a crowd ask this for every neighbour.
bool CircleBox(const eBoundingObject& a, const eBoundingObject& b) {
    const bool aCircle = a.Type() == eGeometryType::Sphere2;
    const eSphere2& c = static_cast<const eCircle2&>(aCircle ? a : b).Shape();
    const eBox3& box = static_cast<const eBoundingBox3&>(aCircle ? b : a).Shape();
    const float width = box.max.x - box.min.x, height = box.max.y - box.min.y;
    const float reach = std::max({std::fabs(c.center.x), std::fabs(c.center.y), std::fabs(box.min.x), std::fabs(box.min.y),
                                  std::fabs(box.max.x), std::fabs(box.max.y)}) +
                        c.radius + 1.0f;
    if (std::isfinite(reach) && std::isfinite(width) && std::isfinite(height) && std::min(width, height) >= 1e-3f &&
        c.radius >= 0.0f) {
        // The outline test counts a point within 1e-6 * max(1, length^2) / length of an edge as on it.
        const float onEdge = 1e-6f * std::max(1.0f / std::min(width, height), std::max(width, height));
        const float margin = 1e-5f * reach + onEdge;
        const float dx = std::max({box.min.x - c.center.x, 0.0f, c.center.x - box.max.x});
        const float dy = std::max({box.min.y - c.center.y, 0.0f, c.center.y - box.max.y});
        const float d2 = dx * dx + dy * dy;
        const float far = c.radius + margin;
        if (d2 > far * far) return false;
        const float near = c.radius - margin;
        if (near > 0.0f && d2 < near * near) return true;
    }
    return FlatPair(a, b);
}

bool SpacePair(const eBoundingObject& a, const eBoundingObject& b) {
    const bool aSphere = a.Type() == eGeometryType::Sphere3;
    const bool bSphere = b.Type() == eGeometryType::Sphere3;
    if (aSphere && bSphere)
        return Intersecting(static_cast<const eBoundingSphere&>(a).Shape(), static_cast<const eBoundingSphere&>(b).Shape());
    if (aSphere) return Intersecting(static_cast<const eBoundingSphere&>(a).Shape(), static_cast<const eBoundingBox3&>(b).Shape());
    if (bSphere) return Intersecting(static_cast<const eBoundingSphere&>(b).Shape(), static_cast<const eBoundingBox3&>(a).Shape());
    return Intersecting(static_cast<const eBoundingBox3&>(a).Shape(), static_cast<const eBoundingBox3&>(b).Shape());
}

using eTest = bool (*)(const eBoundingObject&, const eBoundingObject&);

// The engine's table of pair tests, the same in either order.
const std::array<std::array<eTest, GEOMETRY_TYPE_COUNT>, GEOMETRY_TYPE_COUNT>& Table() {
    static const auto table = [] {
        std::array<std::array<eTest, GEOMETRY_TYPE_COUNT>, GEOMETRY_TYPE_COUNT> t{};
        const auto add = [&](eGeometryType a, eGeometryType b, eTest test) {
            t[static_cast<size_t>(a)][static_cast<size_t>(b)] = test;
            t[static_cast<size_t>(b)][static_cast<size_t>(a)] = test;
        };
        using G = eGeometryType;
        const G flat[] = {G::Sphere2, G::Obb2, G::Concave2};
        for (G a : flat) {
            for (G b : flat) {
                if (a == G::Concave2 && b == G::Concave2) continue;  // no test: polygons of any outline
                add(a, b, &FlatPair);
            }
            add(a, G::Sphere3, &FlatPair);
            add(a, G::Box3, &FlatPair);
        }
        add(G::Sphere2, G::Box3, &CircleBox);
        add(G::Sphere3, G::Sphere3, &SpacePair);
        add(G::Sphere3, G::Box3, &SpacePair);
        add(G::Box3, G::Box3, &SpacePair);
        return t;
    }();
    return table;
}

}  // namespace

bool Intersecting(const eSphere2& a, const eSphere2& b) {
    const float r = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= r * r;
}

bool Intersecting(const eSphere2& a, const eObb2& b) { return CirclePolygon(a, Outline(b)); }

bool Intersecting(const eObb2& a, const eObb2& b) { return ConvexConvex(Outline(a), Outline(b)); }

bool Intersecting(const eSphere2& a, const eConcave2& b) { return CirclePolygon(a, b.points); }

bool Intersecting(const eObb2& a, const eConcave2& b) { return PolygonConvex(b.points, Outline(a)); }

bool Intersecting(const eSphere3& a, const eSphere3& b) {
    const float r = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= r * r;
}

bool Intersecting(const eSphere3& a, const eBox3& b) {
    const Vec3 nearest(std::clamp(a.center.x, b.min.x, b.max.x), std::clamp(a.center.y, b.min.y, b.max.y),
                       std::clamp(a.center.z, b.min.z, b.max.z));
    return (nearest - a.center).SqrLength() <= a.radius * a.radius;
}

bool Intersecting(const eBox3& a, const eBox3& b) { return a.Overlaps(b); }

bool Intersecting(const eBoundingObject& a, const eBoundingObject& b) {
    const eTest test = Table()[static_cast<size_t>(a.Type())][static_cast<size_t>(b.Type())];
    if (!test) {
        CallError("Intersecting", "bool", string(a.TypeName()) + ", " + b.TypeName());
        return false;
    }
    return test(a, b);
}

bool Intersecting(const Vec3& point, const eBoundingObject& area) { return area.Contains(point); }

bool IsRegistered(eGeometryType a, eGeometryType b) {
    return Table()[static_cast<size_t>(a)][static_cast<size_t>(b)] != nullptr;
}

void CallError(std::string_view function, std::string_view resultType, std::string_view objectType,
               std::string_view text) {
    xDebug::Error("xGeometry", 0,
                  format("xGeometry: \"%1%\" <%2%> for <%3%> %4%", string(function), string(resultType),
                         string(objectType), text.empty() ? string("is not registered") : string(text)));
}

}  // namespace xGeometry
