#pragma once
// The geometry library's functions by name that answer one result type for any bounding object,
// looked up by the object's geometry type (the data-definition function "Construct" and the zone
// helper "RandomInsidePoint" call them this way):
//
//   virtual_constructor          "Construct"           the axis-aligned box (eBox3) of any shape;
//                                                      2-D shapes give a box spanning height 0
//   virtual_random_inside_point  "RandomInsidePoint"   a point on the ground (Vec2) inside the shape,
//                                                      drawn from xRnd::randomizer (the generator
//                                                      peers keep in step), in a fixed number and
//                                                      order of draws for each shape
//
//     eBox3 box;
//     if (xGeometry::virtual_constructor(area, box)) ...   // false: reported through CallError
#include "engine/geometry/BoundingObject.h"

namespace xGeometry {

template <class R>
class eVirtualFunction {
public:
    using eFunction = void (*)(const eBoundingObject&, R&);

    eVirtualFunction(const char* name, const char* resultName) : m_name(name), m_resultName(resultName) {}

    const char* Name() const { return m_name; }
    // The result type's name ("eBox3", "Vec2").
    const char* ResultName() const { return m_resultName; }
    // The function for a geometry type, or null.
    eFunction Find(eGeometryType type) const { return m_functions[static_cast<int>(type)]; }
    void Set(eGeometryType type, eFunction function) { m_functions[static_cast<int>(type)] = function; }
    // Calls the function for the object's type; when there is none, reports through CallError,
    // leaves the result as it was and answers false.
    bool operator()(const eBoundingObject& object, R& result) const;

private:
    const char* m_name;
    const char* m_resultName;
    eFunction m_functions[GEOMETRY_TYPE_COUNT] = {};
};

extern const eVirtualFunction<eBox3> virtual_constructor;
extern const eVirtualFunction<Vec2> virtual_random_inside_point;

}  // namespace xGeometry
