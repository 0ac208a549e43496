#pragma once
// The registry of set-variables. Registration functions add them with their defaults; registering
// a name again with the same type gives the variable already there (registration functions run
// once per test). Names are looked up without regard to case, as console names are.
#include <string_view>
#include <vector>

#include "engine/core/SetVariable.h"

namespace xSet {

// Registering a name that exists with another type is a programming error: std::logic_error.
eBool& RegisterBool(std::string_view name, bool defaultValue, std::string_view description = {});
eInt& RegisterInt(std::string_view name, int defaultValue, std::string_view description = {});
eFloat& RegisterFloat(std::string_view name, float defaultValue, std::string_view description = {});
eString& RegisterString(std::string_view name, std::string_view defaultValue, std::string_view description = {});

// The variable of that name and type, or null.
eAbstract* Search(std::string_view name, eType type);
// The variable of that name whatever its type, or null.
eAbstract* Find(std::string_view name);
// Every variable in registration order.
std::vector<eAbstract*> All();
// Every variable back to its default, without signals (tests).
void ResetAll();

}  // namespace xSet
