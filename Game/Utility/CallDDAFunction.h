#pragma once
// The geometry library's functions by name ("Construct", "RandomInsidePoint") called for a bounding
// object, as the data-definition function of that name would call them: the function's table is
// looked up by the object's geometry type. One instance per result type (eBox3, Vec2); each counts its nesting,
// and a call made from inside another call of the same instance is refused.
//
//     xGeometry::eBox3 box;
//     if (Utility::CallDDAConstruct(box, zone->WorldArea())) ...   // the axis-aligned box
//
// A missing function for the object's type, or a nested call, is reported through
// xGeometry::CallError (function name, result type name, object type name; "registered but not
// exist" for a nested call) and leaves the result as it was.
#include <string_view>

#include "engine/geometry/BoundingObject.h"
#include "engine/geometry/Box3.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/VirtualFunction.h"

namespace Utility {

template <class R>
bool CallDDAFunction(std::string_view name, R& result, const xGeometry::eBoundingObject& object,
                     const xGeometry::eVirtualFunction<R>& table);

// CallDDAFunction of "Construct" (xGeometry::virtual_constructor).
bool CallDDAConstruct(xGeometry::eBox3& box, const xGeometry::eBoundingObject& object);

}  // namespace Utility
