#pragma once
// What a building use is given: the building (static), and from the container that runs it the
// movement to drive and an optional condition that ends the walk there early (dynamic).
#include "Game/AI/Task/StaticParams.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class UseBuildingMovement;

class UseBuildingStaticParams : public StaticParams {
public:
    UseBuildingStaticParams() = default;
    explicit UseBuildingStaticParams(xEntity::eEntity* building) : building(building) {}

    eSoftLink<xEntity::eEntity> building;
};

// Asked with the unit while it walks to the building: true ends the building use at once (done).
class UseBuildingBreakCondition {
public:
    virtual ~UseBuildingBreakCondition() = default;
    virtual bool IsMet(xEntity::eEntity* unit) const = 0;
};

class UseBuildingDynamicParams : public DynamicParams {
public:
    UseBuildingDynamicParams() = default;
    UseBuildingDynamicParams(const UseBuildingBreakCondition* breakCondition, UseBuildingMovement* movement)
        : breakCondition(breakCondition), movement(movement) {}

    // Neither is owned: the container that runs the building use keeps both.
    const UseBuildingBreakCondition* breakCondition = nullptr;
    UseBuildingMovement* movement = nullptr;
};

}  // namespace Game::AI
