/*
 * Reads a script value as a C++ type by checking its kind first and calling the value's own Get
 * only on a match, so a mismatch answers false with the target untouched. A value without a type
 * converts to nothing.
 */
#include "engine/script/Conversion.h"

#include "engine/dda/Type.h"

namespace xScript::xConversion {
namespace {
bool Is(const xDda::eValue& value, xDda::eTypeKind kind) { return value.Type() && value.Type()->Kind() == kind; }
}  // namespace

template <>
bool Get<int>(const xDda::eValue& value, int& target) {
    if (!value.Type() || !value.Type()->IsInt32()) return false;
    return value.Get(target);
}

template <>
bool Get<float>(const xDda::eValue& value, float& target) {
    if (Is(value, xDda::eTypeKind::Float)) return value.Get(target);
    // Read into a local first, so that the target changes only on success. Only the plain int kind
    // widens here; unsigned and enumeration values, which Get<int> takes, are refused.
    int integer = 0;
    if (!Is(value, xDda::eTypeKind::Int) || !value.Get(integer)) return false;
    target = static_cast<float>(integer);
    return true;
}

template <>
bool Get<bool>(const xDda::eValue& value, bool& target) {
    if (Is(value, xDda::eTypeKind::Bool)) return value.Get(target);
    int integer = 0;
    if (!Is(value, xDda::eTypeKind::Int) || !value.Get(integer)) return false;
    target = integer != 0;
    return true;
}

template <>
bool Get<string>(const xDda::eValue& value, string& target) {
    if (!Is(value, xDda::eTypeKind::String)) return false;
    return value.Get(target);
}

}  // namespace xScript::xConversion
