#pragma once
// What a peasant's behaviour asks RepairBuildingTask with: whether a building the peasant already
// visits counts whatever its mood (`keepVisited`). Asking without parameters counts as true.
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class RepairBuildingStaticParams : public StaticParams {
public:
    RepairBuildingStaticParams() = default;
    explicit RepairBuildingStaticParams(bool keepVisited) : keepVisited(keepVisited) {}

    bool keepVisited = true;
};

}  // namespace Game::AI
