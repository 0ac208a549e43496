#pragma once
// What the go-home task is given by an order: the home to walk into and the point it comes out at.
#include "Game/AI/Task/StaticParams.h"
#include "engine/core/SoftLink.h"
#include "engine/geometry/Vec2.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class GoHomeStaticParams : public StaticParams {
public:
    Vec2 outPosition;
    eSoftLink<xEntity::eEntity> home;
};

}  // namespace Game::AI
