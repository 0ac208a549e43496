#pragma once
// Run-time type records of data-definition values. A parameter, a value and a function result
// name their type with one of these records; the records of the plain types are made once and
// compared by address:
//
//     xDda::Param("Cost", xDda::Type<float>(), xDda::eValueInfo::Default());
//
// An enumeration stored by name is an eEnumType that the owning area keeps (one object per
// enumeration, made in its registration function or as a function-local static).
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/String.h"

class eTag;
struct eRGBAColor;
struct Vec2;
struct Vec3;

namespace xDda {

enum class eTypeKind { Void, Int, Unsigned, Float, Bool, String, Tag, Color, Enum, Point2, Point3 };

class eType {
public:
    eType(const char* name, eTypeKind kind, std::size_t size) : m_name(name), m_kind(kind), m_size(size) {}
    virtual ~eType() = default;
    eType(const eType&) = delete;
    eType& operator=(const eType&) = delete;

    const char* Name() const { return m_name; }
    eTypeKind Kind() const { return m_kind; }
    // Bytes of the packed value (engine strings: the size of the string object).
    std::size_t Size() const { return m_size; }
    // Integers of 32 bits (int, unsigned, enumerations) unpack into one another.
    bool IsInt32() const { return m_kind == eTypeKind::Int || m_kind == eTypeKind::Unsigned || m_kind == eTypeKind::Enum; }

private:
    const char* m_name;
    eTypeKind m_kind;
    std::size_t m_size;
};

// An enumeration whose values are stored by name: value i is Names()[i].
class eEnumType : public eType {
public:
    eEnumType(const char* name, std::vector<string> names);
    const std::vector<string>& Names() const { return m_names; }
    // The index of a name, compared without regard to case; -1 when the name is not in the list.
    int Find(std::string_view name) const;

private:
    std::vector<string> m_names;
};

// The records of the plain types: int, unsigned, float, bool, string, void, eTag, eRGBAColor and
// Vec2 (a 2-D point).
template <class T>
const eType* Type();
template <>
const eType* Type<int>();
template <>
const eType* Type<unsigned int>();
template <>
const eType* Type<float>();
template <>
const eType* Type<bool>();
template <>
const eType* Type<string>();
template <>
const eType* Type<void>();
template <>
const eType* Type<eTag>();
template <>
const eType* Type<eRGBAColor>();
template <>
const eType* Type<Vec2>();
template <>
const eType* Type<Vec3>();

// The engine's name of a type, as the script getters print it ("int", "float", "bool", "string",
// "void", "tag", "color", "unsigned", "point2", "point3", or an enumeration's own name); "none" for no type.
const char* Typename(const eType* type);

}  // namespace xDda
