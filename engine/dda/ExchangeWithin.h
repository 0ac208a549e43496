#pragma once
// Exchange for a number that sizes a loop or enters integer arithmetic (a count, a level): a value
// outside [least, most] is not taken. Loaded from stored data it refuses the data, as
// ""<name>" must be from <least> to <most>, found <value> in block "<block path>"" naming the file;
// handed in otherwise (an editor page) the field keeps its value. True when a new value was taken;
// a check of stored data (0x80000) reads the value and refuses one out of range, but takes none.
//
//     xDda::ExchangeWithin("level", m_level, 0, Level::HIGHEST_MAX_LEVEL);
#include <string>
#include <string_view>

#include "engine/core/ToString.h"
#include "engine/dda/Exchange.h"
#include "engine/dda/Type.h"
#include "engine/io/Sdl/Reader.h"

namespace xDda {

template <class T>
bool ExchangeWithin(std::string_view name, T& field, T least, T most, const eValueInfo& info = eValueInfo::ZERO) {
    T value = field;
    if (!ExchangeCopy(name, value, info)) return false;
    const eContext* ctx = eContext::current;
    if (value >= least && value <= most) {
        // A check reads the value and its range, and takes nothing.
        if (ctx && ctx->Checking()) return false;
        field = value;
        return true;
    }
    if (ctx && ctx->RequireLoad())
        ctx->Reader()->Fail("\"" + std::string(name) + "\" must be from " + ToString(least) + " to " + ToString(most) +
                            ", found " + ToString(value));
    return false;
}

// ExchangeWithin for an enumeration stored by name (`names`): a name outside the list reads as -1,
// and a number given in its place is taken from -1 to the last value of the list.
//
//     xDda::ExchangeEnumeration("shadow_quality", m_shadowQuality, ShadowQualityNames());
inline bool ExchangeEnumeration(std::string_view name, int& field, const eEnumType& names) {
    eValueInfo info;
    info.names = &names;
    return ExchangeWithin(name, field, -1, static_cast<int>(names.Names().size()) - 1, info);
}

}  // namespace xDda
