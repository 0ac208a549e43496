#pragma once
// What the go-safety-building tasks are given: whether to head for a castle of the unit's kingdom
// instead of its usual shelter, and whether the trip was ordered (true for an order; both false
// when the unit flees).
#include "Game/AI/Task/StaticParams.h"

namespace Game::AI {

class GoSafetyBuildingStaticParams : public StaticParams {
public:
    GoSafetyBuildingStaticParams() = default;
    GoSafetyBuildingStaticParams(bool castle, bool ordered) : castle(castle), ordered(ordered) {}

    bool castle = false;
    bool ordered = false;
};

}  // namespace Game::AI
