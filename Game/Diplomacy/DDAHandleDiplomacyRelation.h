#pragma once
// A diplomacy relation as an editor parameter: chosen among "Neutral", "Enemy", "Ally" and "Same",
// stored by name (a name outside them loads as -1). True when a new value was taken.
#include <string_view>

namespace Utility {

bool DDAHandleDiplomacyRelation(std::string_view name, int& relation);

}  // namespace Utility
