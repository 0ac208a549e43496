/*
 * Supplies the run-time type records and the name lookup of enumerations. Each plain type has one
 * function-local static, built on first use, so the records can be requested during static
 * initialisation too. Its address is its identity, which is why the specialisations hand out
 * pointers to a single object.
 */
#include "engine/dda/Type.h"

#include "engine/core/Colors.h"
#include "engine/core/Tag.h"
#include "engine/dda/Text.h"
#include "engine/geometry/Vec2.h"
#include "engine/geometry/Vec3.h"

namespace xDda {


// Values travel as int, whatever the number of names.
eEnumType::eEnumType(const char* name, std::vector<string> names)
    : eType(name, eTypeKind::Enum, sizeof(int)), m_names(std::move(names)) {}

// A linear search; with duplicate names the lowest index wins.
int eEnumType::Find(std::string_view name) const {
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (SameText(m_names[i], name)) return static_cast<int>(i);
    return -1;
}

template <>
const eType* Type<int>() {
    static const eType type("int", eTypeKind::Int, sizeof(int));
    return &type;
}
template <>
const eType* Type<unsigned int>() {
    static const eType type("unsigned", eTypeKind::Unsigned, sizeof(unsigned int));
    return &type;
}
template <>
const eType* Type<float>() {
    static const eType type("float", eTypeKind::Float, sizeof(float));
    return &type;
}
template <>
const eType* Type<bool>() {
    static const eType type("bool", eTypeKind::Bool, sizeof(bool));
    return &type;
}
template <>
const eType* Type<string>() {
    // The size is that of the string object, not of its text, which eValue carries separately.
    static const eType type("string", eTypeKind::String, sizeof(string));
    return &type;
}
template <>
const eType* Type<void>() {
    // Size 0: a void value has a type but no bytes.
    static const eType type("void", eTypeKind::Void, 0);
    return &type;
}
template <>
const eType* Type<eTag>() {
    static const eType type("tag", eTypeKind::Tag, sizeof(eTag));
    return &type;
}
template <>
const eType* Type<eRGBAColor>() {
    static const eType type("color", eTypeKind::Color, sizeof(eRGBAColor));
    return &type;
}
template <>
const eType* Type<Vec2>() {
    static const eType type("point2", eTypeKind::Point2, sizeof(Vec2));
    return &type;
}
template <>
const eType* Type<Vec3>() {
    static const eType type("point3", eTypeKind::Point3, sizeof(Vec3));
    return &type;
}

// Accepts null, so error messages can print the type of an empty value.
const char* Typename(const eType* type) { return type ? type->Name() : "none"; }

}  // namespace xDda
