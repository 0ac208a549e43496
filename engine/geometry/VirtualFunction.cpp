/*
 * Fills two tables with one function slot per geometry type and calls through them by the object's
 * Type(). The box table forwards to the object's own Box(), while the random-point table leads to
 * one function that switches on the type again to reach the concrete shape. Random points advance
 * the shared xRnd::randomizer, so changing the number or order of draws shifts the numbers its
 * later users get.
 */
#include "engine/geometry/VirtualFunction.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/geometry/Intersecting.h"

namespace xGeometry {

template <class R>
bool eVirtualFunction<R>::operator()(const eBoundingObject& object, R& result) const {
    const eFunction function = Find(object.Type());
    if (!function) {
        CallError(m_name, m_resultName, object.TypeName());
        return false;
    }
    function(object, result);
    return true;
}

// The body of operator() is in this file, so a table with another result type needs its own
// instantiation here to link elsewhere.
template class eVirtualFunction<eBox3>;
template class eVirtualFunction<Vec2>;

namespace {

void Construct(const eBoundingObject& object, eBox3& box) { box = object.Box(); }

constexpr float TWO_PI = 6.28318530717958647692f;

// Two draws: an angle and a radius spread so that the points cover the disc evenly.
Vec2 InDisc(const Vec2& centre, float radius) {
    const float angle = xRnd::randomizer->Fraction() * TWO_PI;
    // The area within r grows with r squared, hence the root: a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const float r = radius * std::sqrt(xRnd::randomizer->Fraction());
    return {centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
}

// Two draws across a rectangle of half extents (ex, ey) about the centre along (u, v).
Vec2 InRectangle(const Vec2& centre, const Vec2& u, const Vec2& v, float ex, float ey) {
    // Two statements keep the order of draws fixed; inside one expression the compiler could
    // evaluate either draw first.
    const float a = xRnd::randomizer->SignedUnit() * ex;
    const float b = xRnd::randomizer->SignedUnit() * ey;
    return centre + u * a + v * b;
}

// The casts rely on Type() matching the object's real class. A type without a case would leave the
// point as it was, although operator() still answers true.
void RandomInside(const eBoundingObject& object, Vec2& point) {
    switch (object.Type()) {
        case eGeometryType::Sphere2: {
            const eSphere2& s = static_cast<const eCircle2&>(object).Shape();
            point = InDisc(s.center, s.radius);
            return;
        }
        case eGeometryType::Sphere3: {
            const eSphere3& s = static_cast<const eBoundingSphere&>(object).Shape();
            point = InDisc(s.center.XY(), s.radius);
            return;
        }
        case eGeometryType::Obb2: {
            const eObb2& s = static_cast<const eBoundingObb2&>(object).Shape();
            point = InRectangle(s.center, s.axis, s.Axis2(), s.extent.x, s.extent.y);
            return;
        }
        case eGeometryType::Box3: {
            const eBox3& s = static_cast<const eBoundingBox3&>(object).Shape();
            const Vec3 half = s.HalfExtents();
            point = InRectangle(s.Centre().XY(), Vec2::I, {0.0f, 1.0f}, half.x, half.y);
            return;
        }
        case eGeometryType::Concave2: {
            // Points of the bounding box until one falls inside (at most 32 tries, two draws
            // each); the centroid when none does.
            const eConcave2& s = static_cast<const eBoundingConcave2&>(object).Shape();
            const eBox3 box = s.Box();
            const Vec3 half = box.HalfExtents();
            // Fewer than three points enclose no area, so the centroid is taken without a draw.
            for (int tries = 0; tries < 32 && s.points.size() >= 3; ++tries) {
                const Vec2 p = InRectangle(box.Centre().XY(), Vec2::I, {0.0f, 1.0f}, half.x, half.y);
                if (s.Contains(p)) {
                    point = p;
                    return;
                }
            }
            point = s.Centroid();
            return;
        }
    }
}

template <class R>
eVirtualFunction<R> Everywhere(const char* name, const char* result, typename eVirtualFunction<R>::eFunction f) {
    eVirtualFunction<R> table(name, result);
    for (int t = 0; t < GEOMETRY_TYPE_COUNT; ++t) table.Set(static_cast<eGeometryType>(t), f);
    return table;
}

}  // namespace

// Both tables are filled during static initialisation, so static initialisers in other files can't
// count on them being ready.
const eVirtualFunction<eBox3> virtual_constructor = Everywhere<eBox3>("Construct", "eBox3", &Construct);
const eVirtualFunction<Vec2> virtual_random_inside_point =
    Everywhere<Vec2>("RandomInsidePoint", "Vec2", &RandomInside);

}  // namespace xGeometry
