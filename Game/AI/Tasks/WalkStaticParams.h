#pragma once
// What a WalkTask is given: the point on the ground to walk to, the distance from it at which the
// walk counts as arrived (-1: the mover's own rule) and whether stopping the task stops the unit.
// Nothing of it is saved.
#include "Game/AI/Task/StaticParams.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class WalkStaticParams : public StaticParams {
public:
    WalkStaticParams() = default;
    WalkStaticParams(const Vec2& target, float distance, bool isStopping)
        : target(target), distance(distance), isStopping(isStopping) {}

    Vec2 target;
    float distance = -1.0f;
    bool isStopping = true;
};

}  // namespace Game::AI
