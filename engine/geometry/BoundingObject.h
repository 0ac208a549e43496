#pragma once
// Bounding objects: the shapes the engine hands around at run time (zone areas, spatial queries,
// building areas) behind one base with a type, a type name and the area helpers. A bounding object
// of shape T is an eBoundingTemplate<T>: it is a T (its centre, extents ... are T's fields) and a
// run-time type test finds it:
//
//     if (auto* circle = dynamic_cast<const xGeometry::eCircle2*>(zone->Area())) ... circle->radius
//
// 2-D shapes lie on the ground plane: their tests ignore z and their boxes span z 0..0.
#include <memory>

#include "engine/geometry/Box3.h"
#include "engine/geometry/Concave2.h"
#include "engine/geometry/Matrix34.h"
#include "engine/geometry/Obb2.h"
#include "engine/geometry/Sphere2.h"
#include "engine/geometry/Sphere3.h"

namespace xGeometry {

enum class eGeometryType { Sphere2, Sphere3, Obb2, Box3, Concave2 };
constexpr int GEOMETRY_TYPE_COUNT = 5;

// "eSphere2", "eSphere3", "eObb2", "eBox3", "eConcave2".
const char* TypeName(eGeometryType type);

class eBoundingObject {
public:
    virtual ~eBoundingObject() = default;

    virtual eGeometryType Type() const = 0;
    const char* TypeName() const { return xGeometry::TypeName(Type()); }
    virtual std::unique_ptr<eBoundingObject> Clone() const = 0;
    // Whether the shape lies on the ground plane.
    bool Flat() const { return Type() != eGeometryType::Sphere3 && Type() != eGeometryType::Box3; }

    // --- area helpers ----------------------------------------------------------------------------
    // The axis-aligned box around the shape.
    virtual eBox3 Box() const = 0;
    // The point inside or on the border (2-D shapes ignore z).
    virtual bool Contains(const Vec3& p) const = 0;
    // The centre (the centroid of a polygon; z 0 for 2-D shapes).
    virtual Vec3 Centre() const = 0;
    // The radius of a circle about Centre() that holds the shape.
    virtual float Radius() const = 0;
    // Moves the shape by an offset (2-D shapes by its x and y).
    virtual void Translate(const Vec3& offset) = 0;
    // Takes the shape through a placement: points through the matrix, directions turned by its
    // orientation (a box becomes the box around its turned corners).
    virtual void Place(const Matrix34& placement) = 0;
};

template <class T>
struct eShapeType;
template <>
struct eShapeType<eSphere2> { static constexpr eGeometryType value = eGeometryType::Sphere2; };
template <>
struct eShapeType<eSphere3> { static constexpr eGeometryType value = eGeometryType::Sphere3; };
template <>
struct eShapeType<eObb2> { static constexpr eGeometryType value = eGeometryType::Obb2; };
template <>
struct eShapeType<eBox3> { static constexpr eGeometryType value = eGeometryType::Box3; };
template <>
struct eShapeType<eConcave2> { static constexpr eGeometryType value = eGeometryType::Concave2; };

// The shape operations behind the helpers, one set per shape (BoundingObject.cpp).
eBox3 ShapeBox(const eSphere2& s);
eBox3 ShapeBox(const eSphere3& s);
eBox3 ShapeBox(const eObb2& s);
eBox3 ShapeBox(const eBox3& s);
eBox3 ShapeBox(const eConcave2& s);
Vec3 ShapeCentre(const eSphere2& s);
Vec3 ShapeCentre(const eSphere3& s);
Vec3 ShapeCentre(const eObb2& s);
Vec3 ShapeCentre(const eBox3& s);
Vec3 ShapeCentre(const eConcave2& s);
float ShapeRadius(const eSphere2& s);
float ShapeRadius(const eSphere3& s);
float ShapeRadius(const eObb2& s);
float ShapeRadius(const eBox3& s);
float ShapeRadius(const eConcave2& s);
bool ShapeContains(const eSphere2& s, const Vec3& p);
bool ShapeContains(const eSphere3& s, const Vec3& p);
bool ShapeContains(const eObb2& s, const Vec3& p);
bool ShapeContains(const eBox3& s, const Vec3& p);
bool ShapeContains(const eConcave2& s, const Vec3& p);
void ShapeTranslate(eSphere2& s, const Vec3& offset);
void ShapeTranslate(eSphere3& s, const Vec3& offset);
void ShapeTranslate(eObb2& s, const Vec3& offset);
void ShapeTranslate(eBox3& s, const Vec3& offset);
void ShapeTranslate(eConcave2& s, const Vec3& offset);
void ShapePlace(eSphere2& s, const Matrix34& m);
void ShapePlace(eSphere3& s, const Matrix34& m);
void ShapePlace(eObb2& s, const Matrix34& m);
void ShapePlace(eBox3& s, const Matrix34& m);
void ShapePlace(eConcave2& s, const Matrix34& m);

template <class T>
class eBoundingTemplate final : public eBoundingObject, public T {
public:
    eBoundingTemplate() = default;
    explicit eBoundingTemplate(const T& shape) : T(shape) {}

    const T& Shape() const { return *this; }
    T& Shape() { return *this; }

    eGeometryType Type() const override { return eShapeType<T>::value; }
    std::unique_ptr<eBoundingObject> Clone() const override { return std::make_unique<eBoundingTemplate>(Shape()); }
    eBox3 Box() const override { return ShapeBox(Shape()); }
    bool Contains(const Vec3& p) const override { return ShapeContains(Shape(), p); }
    Vec3 Centre() const override { return ShapeCentre(Shape()); }
    float Radius() const override { return ShapeRadius(Shape()); }
    void Translate(const Vec3& offset) override { ShapeTranslate(Shape(), offset); }
    void Place(const Matrix34& placement) override { ShapePlace(Shape(), placement); }
};

// The circle on the ground (the area of circle zones).
using eCircle2 = eBoundingTemplate<eSphere2>;
using Circle2 = eCircle2;
// The bounding sphere of spatial queries.
using eBoundingSphere = eBoundingTemplate<eSphere3>;
using eBoundingObb2 = eBoundingTemplate<eObb2>;
using eBoundingBox3 = eBoundingTemplate<eBox3>;
using eBoundingConcave2 = eBoundingTemplate<eConcave2>;

}  // namespace xGeometry
