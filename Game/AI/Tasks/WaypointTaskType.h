#pragma once
// How units ordered along a waypoint path behave on the way: "pacific" walks without fighting
// (the timid waypoint task), "aggressive" and "ultra_agressive" fight on the way (the bold one),
// the last with its aggressive flag set.
#include "engine/core/EnumWithNames.h"

namespace Game::AI {

enum WaypointTaskType : int { WAYPOINT_PACIFIC = 0, WAYPOINT_AGGRESSIVE = 1, WAYPOINT_ULTRA_AGGRESSIVE = 2 };

// "pacific", "aggressive", "ultra_agressive" by their numbers.
const xEnumWithNames::ePair* WaypointTaskTypeNames();

}  // namespace Game::AI

namespace Utility {

// A waypoint task type as an editor parameter, stored by name (a name outside the three loads as
// -1). True when a new value was taken.
bool DDAHandleWaypointTaskType(std::string_view name, int& type);

}  // namespace Utility
