#pragma once
// The kinds of values an option holds and how they travel in the option service's values: bool,
// int, float and string as themselves, an enumeration as its index in its value-name table (the
// name tables below, value = index in each). An index outside a table reads as -1; a value a table
// does not hold is packed as -1.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumWithNames.h"
#include "engine/dda/Value.h"
#include "engine/render/RenderSwitches.h"
#include "engine/render/VideoOptions.h"

namespace Game {

// The video preset: 0 custom, 1 to 3 the preset files.
enum VideoPreset : int { VP_CUSTOM = 0, VP_LOW = 1, VP_MEDIUM = 2, VP_HIGH = 3 };

namespace Ui {
enum HealthBarsViewMode : int { HBVM_ALL = 0, HBVM_OVER_CURSORS = 1 };
}

namespace Options {

// The name tables, each closed by a null name.
template <class E>
const xEnumWithNames::ePair* Table();
template <>
const xEnumWithNames::ePair* Table<VideoPreset>();
template <>
const xEnumWithNames::ePair* Table<xRender::eShadowQuality>();
template <>
const xEnumWithNames::ePair* Table<xRender::eTextureFiltering>();
template <>
const xEnumWithNames::ePair* Table<xParticleSystem::eFxQuality>();
template <>
const xEnumWithNames::ePair* Table<xRender::xLight::eQuality>();
template <>
const xEnumWithNames::ePair* Table<_D3DMULTISAMPLE_TYPE>();
template <>
const xEnumWithNames::ePair* Table<Ui::HealthBarsViewMode>();
template <>
const xEnumWithNames::ePair* Table<xRender::xShadow::eShadowType>();

// Makes the tables known for their enumerations (xEnumWithNames::eTable).
void RegisterValueTables();

// The text held by a string value; "" when it holds none.
std::string ValueToString(const xDda::eValue& value);
void PackValue(bool flag, xDda::eValue& value);

template <class T>
xDda::eValue Pack(const T& value) {
    xDda::eValue packed;
    if constexpr (std::is_enum_v<T>) {
        packed.Set(xEnumWithNames::PositionOf(Table<T>(), static_cast<int>(value)));
    } else if constexpr (std::is_same_v<T, bool>) {
        PackValue(value, packed);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        packed.Set(std::string(value));
    } else {
        packed.Set(value);
    }
    return packed;
}

// The value as T; T's zero for a value of another type (reported by the value).
template <class T>
T Unpack(const xDda::eValue& value) {
    if constexpr (std::is_enum_v<T>) {
        int index = -1;
        if (!value.Get(index)) return static_cast<T>(-1);
        return static_cast<T>(xEnumWithNames::ValueAt(Table<T>(), index));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ValueToString(value);
    } else {
        T out{};
        value.Get(out);
        return out;
    }
}

}  // namespace Options
}  // namespace Game

namespace Utility {
// Whether the two floats differ by at most the tolerance.
inline bool NearlyEqual(float a, float b, float tolerance) { return (a > b ? a - b : b - a) <= tolerance; }
}  // namespace Utility
