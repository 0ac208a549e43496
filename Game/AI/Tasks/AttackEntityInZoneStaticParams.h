#pragma once
// What the attack in a zone is given: whether to attack whatever comes in, the zone's centre and
// its two radii (the inner one where enemies are sought, the outer one the unit keeps within).
// The task itself comes with the unit AI's tasks.
#include "Game/AI/Task/StaticParams.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class AttackEntityInZoneStaticParams : public StaticParams {
public:
    bool isAggressive = false;
    Vec2 centre;
    float internalRadius = 0.0f;
    float externalRadius = 0.0f;
};

}  // namespace Game::AI
