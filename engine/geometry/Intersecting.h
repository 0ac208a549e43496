#pragma once
// Whether two shapes meet (touching counts), for the pairs the engine has a test for, and whether
// a point lies in a shape ("Inside"). The tests of bounding objects go through one dispatch table
// by the two geometry types (either order):
//
//   circle, obb2, concave2 with each other on the ground, except concave2 with concave2;
//   sphere3 and box3 with each other in space;
//   sphere3 and box3 with the 2-D shapes by their outline on the ground (a ball as its circle, a
//   box as its rectangle).
//
// A pair without a test (concave2 with concave2) is reported through CallError and answers false.
#include <string_view>

#include "engine/geometry/BoundingObject.h"

namespace xGeometry {

// --- plain shapes -------------------------------------------------------------------------------
bool Intersecting(const eSphere2& a, const eSphere2& b);
bool Intersecting(const eSphere2& a, const eObb2& b);
bool Intersecting(const eObb2& a, const eObb2& b);
bool Intersecting(const eSphere2& a, const eConcave2& b);
bool Intersecting(const eObb2& a, const eConcave2& b);
bool Intersecting(const eSphere3& a, const eSphere3& b);
bool Intersecting(const eSphere3& a, const eBox3& b);
bool Intersecting(const eBox3& a, const eBox3& b);

// --- bounding objects ---------------------------------------------------------------------------
// Through the dispatch table; an unregistered pair is reported (CallError) and answers false.
bool Intersecting(const eBoundingObject& a, const eBoundingObject& b);
// The point inside the shape or on its border (2-D shapes ignore z): every type has it.
bool Intersecting(const Vec3& point, const eBoundingObject& area);
// Whether the dispatch table has a test for the pair (in either order).
bool IsRegistered(eGeometryType a, eGeometryType b);

// Reports through xDebug::Error that a geometry function is missing for an object type:
//   xGeometry: "<function>" <result> for <object type> is not registered
// or, with a text ("registered but not exist" for a nested call), the text in place of "is not
// registered".
void CallError(std::string_view function, std::string_view resultType, std::string_view objectType,
               std::string_view text = {});

}  // namespace xGeometry
