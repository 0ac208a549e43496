#pragma once
// What a PursueTask is given: the entity to follow, the offset added to a moving target's position
// to make the goal, whether the pursuit has no time limit, and the path info: for a building
// target the point to go to, for every target the distance at which the walk counts as arrived.
// Nothing of it is saved.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Task/StaticParams.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Entity.h"
#include "engine/geometry/Vec2.h"

namespace Game::AI {

class PursueStaticParams : public StaticParams {
public:
    Vec2 delta;
    bool isInfinity = false;
    PathInfo info;
    eSoftLink<xEntity::eEntity> target;
};

}  // namespace Game::AI
