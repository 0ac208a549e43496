/*
 * Ties the waypoint behaviours to their names and lets an editor parameter be exchanged by name.
 */
#include "Game/AI/Tasks/WaypointTaskType.h"

#include "Game/Utility/DDATemplatedParam.h"

namespace Game::AI {

const xEnumWithNames::ePair* WaypointTaskTypeNames() {
    // The null name ends the table. Parameters are stored by these spellings, so changing one
    // would stop stored values from matching.
    static const xEnumWithNames::ePair names[] = {{"pacific", WAYPOINT_PACIFIC},
                                                  {"aggressive", WAYPOINT_AGGRESSIVE},
                                                  {"ultra_agressive", WAYPOINT_ULTRA_AGGRESSIVE},
                                                  {nullptr, 0}};
    return names;
}

}  // namespace Game::AI

namespace Utility {

bool DDAHandleWaypointTaskType(std::string_view name, int& type) { return ExchangeEnum(name, type, Game::AI::WaypointTaskTypeNames()); }

}  // namespace Utility
