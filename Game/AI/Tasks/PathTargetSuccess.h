#pragma once
// The proposals that carry the way to their entity: the path info found (or built) for it and the
// entity. The buff, the theft, the loot pickup and the pursuit each name their own kind of it.
#include "Game/AI/PathsFinder/PathInfo.h"
#include "Game/AI/Task/Success.h"
#include "engine/core/SoftLink.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PathTargetSuccess : public Success {
public:
    PathTargetSuccess(float score, string taskId, const PathInfo& info, xEntity::eEntity* target)
        : Success(score, std::move(taskId)), info(info), target(target) {}
    PathInfo info;
    eSoftLink<xEntity::eEntity> target;
};

}  // namespace Game::AI
