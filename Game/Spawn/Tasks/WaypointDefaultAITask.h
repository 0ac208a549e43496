#pragma once
// The default task "waypoints": the units walk the waypoint group in the chosen manner
// ("pacific", "aggressive", "ultra_agressive"), anywhere on the map.
#include "Game/AI/Tasks/WaypointTaskType.h"
#include "Game/Spawn/Tasks/DefaultAITask.h"
#include "engine/core/String.h"

namespace Game {

class WaypointDefaultAITask : public RegisteredDefaultAITask<WaypointDefaultAITask, DefaultAITask::WAYPOINTS> {
public:
    void DDA_Handle() override;
    void ApplyAll(const std::vector<xEntity::eEntity*>& units) override;

    void SetWaypoint(const string& group) { m_waypoint = group; }
    void SetType(int type) { m_type = type; }

private:
    string m_waypoint;
    int m_type = AI::WAYPOINT_PACIFIC;
};

}  // namespace Game
