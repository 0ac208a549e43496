/*
 * Asks a unit's mover whether an exact path reaches a target. The constructor takes a path handle,
 * the queries fill the info with a point and a stopping distance, RequestPath passes both to the
 * mover under that handle, and the destructor gives the handle back. The queries share the one
 * handle, so each request replaces the destination of the one before.
 */
#include "Game/AI/PathsFinder/PathsFinder.h"

#include "Game/AI/Attacker.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/DistanceRules.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"

namespace Game::AI {

namespace {

constexpr const char* FINDER_SOURCE = "ai/pathsfinder/PathsFinder";
constexpr uint32_t FINDER_EXACT_PATH = 1;

void ReportMissingForPath(const char* what, const xEntity::eEntity* owner, int line) {
    xDebug::Error(FINDER_SOURCE, line,
                  string("Cannot find ") + what + " extender for entity \"" + (owner ? xEntity::Name(owner) : string()) + "\"");
}

}  // namespace

PathsFinder::PathsFinder(xEntity::eEntity* owner) : m_owner(owner) {
    if (eIMover* mover = FindMover(owner)) {
        m_hasMover = true;
        m_handle = mover->CreatePathHandle();
    }
}

PathsFinder::~PathsFinder() {
    if (!m_hasMover) return;
    // The mover is looked up again instead of being remembered, since the unit may have lost it in
    // the meantime; then there is nothing to release.
    if (eIMover* mover = FindMover(m_owner)) mover->ReleasePath(m_handle);
}

bool PathsFinder::FindPath(xEntity::eEntity*, const PathInfo& info) {
    if (!m_hasMover) return true;
    return RequestPath(info);
}

bool PathsFinder::FindPathToEntity(xEntity::eEntity* target, PathInfo& info) {
    // This comes before the null test, so a unit without a mover answers true even for a null
    // target.
    if (!m_hasMover) return true;
    if (!target) return false;
    FillTargetPoint(target, info);
    info.distance = GetMeleeApproachDistance(m_owner, target);
    return RequestPath(info);
}

bool PathsFinder::FindAttackPath(int alignment, xEntity::eEntity* target, PathInfo& info) {
    if (!m_hasMover) return true;
    if (!target) return false;
    // The point is filled before the attacker checks, so for a building a number is drawn even
    // when the query then answers false.
    FillTargetPoint(target, info);
    const Attacker* attacker = Attacker::FromEntity(m_owner);
    if (!attacker) {
        ReportMissingForPath("Attacker", m_owner, 95);
        return false;
    }
    const UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(m_owner);
    if (!actions) {
        ReportMissingForPath("ActionManager", m_owner, 101);
        return false;
    }
    const int action = attacker->FindAttackAction(target, alignment);
    // -1 means no suitable action and must be caught here, because the value is used as an index
    // into the action list below.
    if (action == -1) return false;
    const UnitActions::ActionStaticData* data = actions->GetActions()[static_cast<std::size_t>(action)].GetStaticData();
    // An action without static data is treated as melee.
    info.distance = data && data->ranged ? GetRangedApproachDistance(m_owner, target) : GetMeleeApproachDistance(m_owner, target);
    return RequestPath(info);
}

bool PathsFinder::RequestPath(const PathInfo& info) {
    eIMover* mover = FindMover(m_owner);
    if (!mover) return true;
    // The exact-path flag is added to the flags the handle already has, so those stay set.
    uint32_t flags = mover->GetPathFlags(m_handle) | FINDER_EXACT_PATH;
    mover->SetPathFlags(m_handle, flags);
    // The destination is given in the plane; the point's height isn't passed on.
    mover->SetPathDestination(m_handle, Vec2(info.point.x, info.point.y));
    mover->SetAttackDistance(m_handle, info.distance);
    return mover->IsExactPathExist(m_handle);
}

void PathsFinder::FillTargetPoint(const xEntity::eEntity* target, PathInfo& info) {
    if (const Building* building = Building::FromEntity(target)) {
        // One draw is made for each building target; a draw more or less would shift the
        // synchronised generator for everything that uses it later. A drawn 1234567 gives index
        // 34567, and that same number selects the point below.
        info.index = static_cast<int32_t>(xRnd::randomizer->Next() % POINT_DRAWS);
        info.point = building->GetRandomAttackPointPosition(info.index);
        return;
    }
    info.index = -1;
    info.point = target->Position();
}

}  // namespace Game::AI
