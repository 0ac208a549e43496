#pragma once
// What the timid waypoint walk is given: the waypoint group to follow.
#include "Game/AI/Task/StaticParams.h"
#include "engine/core/String.h"

namespace Game::AI {

class WaypointTimidStaticParams : public StaticParams {
public:
    string group;
};

}  // namespace Game::AI
