#include "Game/Units/DistanceRules.h"

#include "Game/EntityExtenders/EntityClasses.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/StatBlock.h"

namespace Game::AI {

namespace {

using Member = float StatSet::*;

float RadiusOf(const xEntity::eEntity* entity) {
    const eIMover* mover = entity ? FindMover(entity) : nullptr;
    return mover ? mover->GetRadius() : 0.0f;
}

float ValueOf(const xEntity::eEntity* entity, Member member) {
    const RPGModule* module = entity ? RPGModule::FromEntity(entity) : nullptr;
    return module ? module->Record().distance.*member : 0.0f;
}

float Averaged(const xEntity::eEntity* a, const xEntity::eEntity* b, Member member) {
    const float value = ValueOf(a, member);
    if (!b || !RPGModule::FromEntity(b) || EntityClasses::IsBuilding(b)) return value;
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
