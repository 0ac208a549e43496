#pragma once
// What the bold waypoint walk is given: the waypoint group to follow and its mode flag.
#include <cstdint>

#include "Game/AI/Task/StaticParams.h"
#include "engine/core/String.h"

namespace Game::AI {

class WaypointBoldStaticParams : public StaticParams {
public:
    uint8_t mode = 0;
    string group;
};

}  // namespace Game::AI
