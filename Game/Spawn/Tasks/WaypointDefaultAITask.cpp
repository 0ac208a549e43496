#include "Game/Spawn/Tasks/WaypointDefaultAITask.h"

#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/dda/Exchange.h"

namespace Game {

void WaypointDefaultAITask::DDA_Handle() {
    xDda::eValueInfo info = xDda::eValueInfo::WithFlag(1, !m_waypoint.empty());
    info.browse = &Utility::GetWaypointsGroups;
    xDda::Exchange("waypoint", m_waypoint, info);
    Utility::DDAHandleWaypointTaskType("type", m_type);
}

void WaypointDefaultAITask::ApplyAll(const std::vector<xEntity::eEntity*>& units) {
    // A type outside the three (a stored name that is none of them) orders nobody.
    if (m_type < AI::WAYPOINT_PACIFIC || m_type > AI::WAYPOINT_ULTRA_AGGRESSIVE) return;
    AI::Functional::SetWaypointTask order(nullptr, m_waypoint, m_type);
    for (xEntity::eEntity* unit : units) order.Collect(unit);
    order();
}

}  // namespace Game
