/*
 * Implements the operations that eBoundingTemplate forwards to, one overload per shape, chosen at
 * compile time from the template's shape type. Flat shapes drop z on the way in and report z 0 on
 * the way out. Translate and Place change the shape itself, so a caller that needs the original
 * has to clone it first.
 */
#include "engine/geometry/BoundingObject.h"

#include <algorithm>
#include <cmath>

namespace xGeometry {

const char* TypeName(eGeometryType type) {
    switch (type) {
        case eGeometryType::Sphere2: return "eSphere2";
        case eGeometryType::Sphere3: return "eSphere3";
        case eGeometryType::Obb2: return "eObb2";
        case eGeometryType::Box3: return "eBox3";
        case eGeometryType::Concave2: return "eConcave2";
    }
    // Reached only for a value outside the enumeration; a new type needs its own case above.
    return "?";
}

eBox3 ShapeBox(const eSphere2& s) {
    return {{s.center.x - s.radius, s.center.y - s.radius, 0.0f}, {s.center.x + s.radius, s.center.y + s.radius, 0.0f}};
}
eBox3 ShapeBox(const eSphere3& s) {
    const Vec3 r(s.radius, s.radius, s.radius);
    return {s.center - r, s.center + r};
}
eBox3 ShapeBox(const eObb2& s) { return s.Box(); }
eBox3 ShapeBox(const eBox3& s) { return s; }
eBox3 ShapeBox(const eConcave2& s) { return s.Box(); }

Vec3 ShapeCentre(const eSphere2& s) { return {s.center, 0.0f}; }
Vec3 ShapeCentre(const eSphere3& s) { return s.center; }
Vec3 ShapeCentre(const eObb2& s) { return {s.center, 0.0f}; }
Vec3 ShapeCentre(const eBox3& s) { return s.Centre(); }
Vec3 ShapeCentre(const eConcave2& s) { return {s.Centroid(), 0.0f}; }

float ShapeRadius(const eSphere2& s) { return s.radius; }
float ShapeRadius(const eSphere3& s) { return s.radius; }
// The distance from the centre to a corner: an extent of 3 by 4 gives 5.
float ShapeRadius(const eObb2& s) { return s.extent.Length(); }
float ShapeRadius(const eBox3& s) { return s.HalfExtents().Length(); }
float ShapeRadius(const eConcave2& s) {
    const Vec2 c = s.Centroid();
    float r2 = 0.0f;
    // Compares squared distances so that one square root at the end is enough. Without points the
    // result is 0.
    for (const Vec2& p : s.points) r2 = std::max(r2, (p - c).SqrLength());
    return std::sqrt(r2);
}

bool ShapeContains(const eSphere2& s, const Vec3& p) { return s.Contains(p.XY()); }
bool ShapeContains(const eSphere3& s, const Vec3& p) { return s.Contains(p); }
bool ShapeContains(const eObb2& s, const Vec3& p) { return s.Contains(p.XY()); }
bool ShapeContains(const eBox3& s, const Vec3& p) { return s.Contains(p); }
bool ShapeContains(const eConcave2& s, const Vec3& p) { return s.Contains(p.XY()); }

void ShapeTranslate(eSphere2& s, const Vec3& o) { s.center += o.XY(); }
void ShapeTranslate(eSphere3& s, const Vec3& o) { s.center += o; }
void ShapeTranslate(eObb2& s, const Vec3& o) { s.center += o.XY(); }
void ShapeTranslate(eBox3& s, const Vec3& o) { s = s.Translated(o); }
void ShapeTranslate(eConcave2& s, const Vec3& o) {
    for (Vec2& p : s.points) p += o.XY();
}

namespace {
// Lifts the point to z 0 for the matrix and drops the resulting height, so a flat shape stays on
// the ground plane.
Vec2 PlacePoint(const Vec2& p, const Matrix34& m) { return m.Transform({p, 0.0f}).XY(); }
}  // namespace

// Only the centre goes through the matrix; the radius stays, so a scaling placement would not
// resize the circle.
void ShapePlace(eSphere2& s, const Matrix34& m) { s.center = PlacePoint(s.center, m); }
void ShapePlace(eSphere3& s, const Matrix34& m) { s.center = m.Transform(s.center); }
void ShapePlace(eObb2& s, const Matrix34& m) {
    s.center = PlacePoint(s.center, m);
    const Vec2 turned = m.TransformVector({s.axis, 0.0f}).XY();
    // An axis turned straight up has no length left on the plane and cannot be normalized, so the
    // old one is kept.
    if (turned.SqrLength() > 0.0f) s.axis = turned.Normalized();
}
void ShapePlace(eBox3& s, const Matrix34& m) {
    const Vec3 lo = s.min;
    const Vec3 hi = s.max;
    // Starts from a real corner, not an empty box, so the origin is not drawn in by mistake. The
    // loop adds the other seven, each bit of i choosing low or high on one axis: i = 5 takes hi.x,
    // lo.y, hi.z. The result stays axis-aligned and can grow: a square reaching 1 each way, turned
    // 45 degrees, reaches about 1.41.
    eBox3 out(m.Transform(lo), m.Transform(lo));
    for (int i = 1; i < 8; ++i) {
        out.Add(m.Transform({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    }
    s = out;
}
void ShapePlace(eConcave2& s, const Matrix34& m) {
    for (Vec2& p : s.points) p = PlacePoint(p, m);
}

}  // namespace xGeometry
