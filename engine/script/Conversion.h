#pragma once
// Conversions of script values to the C++ types commands read. A value converts to its own type
// (a 32-bit integer of any kind - int, unsigned, enumeration - to int); besides, an int converts
// to a float and to a bool (non-zero is true). Nothing else converts.
#include "engine/dda/Value.h"

namespace xScript::xConversion {

// Stores the converted value in `target` and answers true, or leaves it and answers false
// without any report (the typed getters report).
template <typename T>
bool Get(const xDda::eValue& value, T& target);

template <>
bool Get<int>(const xDda::eValue& value, int& target);
template <>
bool Get<float>(const xDda::eValue& value, float& target);
template <>
bool Get<bool>(const xDda::eValue& value, bool& target);
template <>
bool Get<string>(const xDda::eValue& value, string& target);

}  // namespace xScript::xConversion
