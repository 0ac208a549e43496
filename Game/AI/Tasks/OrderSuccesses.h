#pragma once
// The proposals an order makes for its task when no candidate search runs: the target to attack
// with the path there, the entity to protect, the building to go into. Each scores 100.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Task/Success.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class AttackEntitySuccess : public Success {
public:
    AttackEntitySuccess(float score, string taskId, const PathInfo& path, xEntity::eEntity* target)
        : Success(score, std::move(taskId)), path(path), target(target) {}
    PathInfo path;
    eSoftLink<xEntity::eEntity> target;
};

class ProtectEntitySuccess : public Success {
public:
    ProtectEntitySuccess(float score, string taskId, xEntity::eEntity* protectee)
        : Success(score, std::move(taskId)), protectee(protectee) {}
    eSoftLink<xEntity::eEntity> protectee;
};

class GoSafetyBuildingSuccess : public Success {
public:
    GoSafetyBuildingSuccess(float score, string taskId, xEntity::eEntity* building)
        : Success(score, std::move(taskId)), building(building) {}
    eSoftLink<xEntity::eEntity> building;
};

}  // namespace Game::AI
