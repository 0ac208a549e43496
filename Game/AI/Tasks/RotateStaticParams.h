#pragma once
// What a RotateTask is given: the point on the ground to face. Nothing of it is saved.
#include "Game/AI/Task/StaticParams.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class RotateStaticParams : public StaticParams {
public:
    RotateStaticParams() = default;
    explicit RotateStaticParams(const Vec2& target) : target(target) {}

    Vec2 target;
};

}  // namespace Game::AI
