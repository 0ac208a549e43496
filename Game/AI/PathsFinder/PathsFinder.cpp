#include "Game/AI/PathsFinder/PathsFinder.h"

#include "Game/AI/Chassis/Mover.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {
constexpr uint32_t EXACT_PATH = 1;
}

PathsFinder::PathsFinder(xEntity::eEntity* owner) : m_owner(owner) {
    if (eIMover* mover = FindMover(owner)) {
        m_hasMover = true;
        m_handle = mover->CreatePathHandle();
    }
}

PathsFinder::~PathsFinder() {
    if (!m_hasMover) return;
    if (eIMover* mover = FindMover(m_owner)) mover->ReleasePath(m_handle);
}

bool PathsFinder::FindAttackPath(int, xEntity::eEntity* target, PathInfo& info) {
    if (!m_hasMover) return true;
    if (!target) return false;
    info.index = -1;
    info.point = target->Position();
    return RequestPath(info);
}

bool PathsFinder::RequestPath(const PathInfo& info) {
    eIMover* mover = FindMover(m_owner);
    if (!mover) return true;
    uint32_t flags = mover->GetPathFlags(m_handle) | EXACT_PATH;
    mover->SetPathFlags(m_handle, flags);
    mover->SetPathDestination(m_handle, Vec2(info.point.x, info.point.y));
    mover->SetAttackDistance(m_handle, info.distance);
    return mover->IsExactPathExist(m_handle);
}

}  // namespace Game::AI
