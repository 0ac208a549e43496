#pragma once
// How units ordered along a waypoint path behave on the way: "pacific" walks without fighting
// (the timid waypoint task), "aggressive" and "ultra_agressive" fight on the way (the bold one),
// the last with its aggressive flag set.
namespace Game::AI {

enum WaypointTaskType : int { WAYPOINT_PACIFIC = 0, WAYPOINT_AGGRESSIVE = 1, WAYPOINT_ULTRA_AGGRESSIVE = 2 };

}  // namespace Game::AI
