#pragma once
// Where a ranged action's missiles leave from. A building throws from its bones whose names hold
// "p_missile" and whose level (the digit after the first "_l", 0 without one) it has reached:
// its upgrade level, one less while it is being built or upgraded. Any other caster throws from
// its bone "p_missile". The bones best lined up between the caster and the target throw first,
// one missile each, never more than the caster has bones.
//
//     std::vector<xEntity::eEntity*> thrown;
//     Game::UnitActions::SpawnMissiles(tower, target, weapon->GetGunsCount(), records, data, thrown);
#include <string>
#include <vector>

#include "Game/Fighting/Damage.h"

namespace xBone {
class eBone;
class eSkeleton;
}

namespace xEntity {
class eEntity;
}

namespace Game::UnitActions {

struct ActionStaticData;

static constexpr int MAX_LAUNCH_BONES = 16;

// The level of a launch bone's name ("p_missile_l1" is 1).
int LaunchBoneLevel(const std::string& name);
// The launch bones of a skeleton up to `maxLevel`, depth first from the root, at most 16.
std::vector<const xBone::eBone*> CollectLaunchBones(const xBone::eSkeleton* skeleton, int maxLevel);
// The caster's launch bones as described above.
std::vector<const xBone::eBone*> LaunchBonesOf(const xEntity::eEntity* caster);
// Spawns the action's missile model at the first `count` bones (best lined up first), sets each
// up with the records and the action's speed and appends it to `missiles`.
void SpawnMissiles(xEntity::eEntity* caster, xEntity::eEntity* target, int count, const std::vector<DamageRecord>& records,
                   const ActionStaticData& data, std::vector<xEntity::eEntity*>& missiles);

}  // namespace Game::UnitActions
