/*
 * Adds the two movers' radii to a distance taken from the entities' stat sets. The public
 * functions differ only in the StatSet member they pass on and in whether the second side counts:
 * Averaged mixes both sides, ValueOf takes one. Missing entities, movers and stat sets count as 0.
 */
#include "Game/Units/DistanceRules.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Units/RolePlayingQueries.h"
#include "Game/Units/StatBlock.h"

namespace Game::AI {

namespace {

using Member = float StatSet::*;

float RadiusOf(const xEntity::eEntity* entity) {
    const eIMover* mover = entity ? FindMover(entity) : nullptr;
    return mover ? mover->GetRadius() : 0.0f;
}

// The role-playing module's distances (the module is the role-playing area's, which answers for it).
const StatSet* DistancesOf(const xEntity::eEntity* entity) {
    // The query itself may not be installed, so it is tested before the call.
    const auto distances = InstalledRolePlayingQueries().distances;
    return entity && distances ? distances(entity) : nullptr;
}

float ValueOf(const xEntity::eEntity* entity, Member member) {
    const StatSet* distances = DistancesOf(entity);
    return distances ? distances->*member : 0.0f;
}

float Averaged(const xEntity::eEntity* a, const xEntity::eEntity* b, Member member) {
    const float value = ValueOf(a, member);
    // The null test comes first, so IsBuilding is only asked about an existing entity. With 3 for
    // the first side and 2 for a unit the result is 2.5, against a building 3. A first side
    // without a stat set still enters the average as 0.
    if (!DistancesOf(b) || EntityClasses::IsBuilding(b)) return value;
    return (value + ValueOf(b, member)) * 0.5f;
}

}  // namespace

float GetMoversRadiusSum(const xEntity::eEntity* a, const xEntity::eEntity* b) { return RadiusOf(a) + RadiusOf(b); }

float GetMeleeApproachDistance(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    return GetMoversRadiusSum(a, b) + Averaged(a, b, &StatSet::h2hDa);
}

float GetMeleeAttackDistance(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    return GetMoversRadiusSum(a, b) + Averaged(a, b, &StatSet::h2hDe);
}

float GetRangedApproachDistance(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    return GetMoversRadiusSum(a, b) + Averaged(a, b, &StatSet::dstDa);
}

float GetRangedAttackDistance(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    return GetMoversRadiusSum(a, b) + ValueOf(a, &StatSet::dstDe);
}

}  // namespace Game::AI
