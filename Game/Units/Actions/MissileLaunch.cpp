/*
 * Picks the bones a caster throws from and spawns one missile at each. SpawnMissiles takes the
 * candidates from LaunchBonesOf, ranks them by how directly each lies on the way to the target,
 * and sets up missiles at the best ones. The damage records are not divided among them: each
 * missile receives the whole list.
 */
#include "Game/Units/Actions/MissileLaunch.h"

#include <algorithm>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Weapon/Missile.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace Game::UnitActions {

namespace {

const eTag kLaunchBone("p_missile");

// A bone goes in before its children, and one that does not qualify still has its children
// searched.
void Walk(const xBone::eBone* bone, int maxLevel, std::vector<const xBone::eBone*>& found) {
    if (!bone || static_cast<int>(found.size()) >= MAX_LAUNCH_BONES) return;
    const std::string& name = bone->Name().str();
    if (name.find("p_missile") != std::string::npos && LaunchBoneLevel(name) <= maxLevel) found.push_back(bone);
    for (const xBone::eBone* child : bone->Children()) Walk(child, maxLevel, found);
}

Vec3 FlatDirection(const Vec3& from, const Vec3& to) {
    Vec3 d(to.x - from.x, to.y - from.y, 0.0f);
    if (d.SqrLength() > 0.0f) d.Normalize();
    return d;
}

}  // namespace

int LaunchBoneLevel(const std::string& name) {
    // Only the first "_l" and the one character after it count: "p_missile_l12" gives 1, and
    // "arm_left_p_missile_l2" gives 0 because an "e" follows the first match.
    const std::size_t at = name.find("_l");
    if (at == std::string::npos || at + 2 >= name.size()) return 0;
    const char digit = name[at + 2];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

std::vector<const xBone::eBone*> CollectLaunchBones(const xBone::eSkeleton* skeleton, int maxLevel) {
    std::vector<const xBone::eBone*> found;
    if (skeleton) Walk(skeleton->Root(), maxLevel, found);
    return found;
}

std::vector<const xBone::eBone*> LaunchBonesOf(const xEntity::eEntity* caster) {
    if (!caster) return {};
    if (const Building* building = Building::FromEntity(caster)) {
        // While an upgrade to 2 is under way this gives 1, so bones of level 2 stay out; 0 in
        // build gives -1, which no bone meets.
        const int level = building->GetCurrentUpgrade() - (building->InBuild() ? 1 : 0);
        return CollectLaunchBones(caster->Skeleton(), level);
    }
    if (const xBone::eBone* bone = xBone::eBone::Find(caster->Skeleton(), kLaunchBone)) return {bone};
    return {};
}

void SpawnMissiles(xEntity::eEntity* caster, xEntity::eEntity* target, int count, const std::vector<DamageRecord>& records,
                   const ActionStaticData& data, std::vector<xEntity::eEntity*>& missiles) {
    std::vector<const xBone::eBone*> bones = LaunchBonesOf(caster);
    // This is also the exit for a null caster, which is dereferenced below.
    if (bones.empty()) return;
    const Vec3 c = caster->Position();
    const Vec3 t = target ? target->Position() : c;
    // Stable, so that bones lined up alike keep the skeleton's order on every peer.
    std::stable_sort(bones.begin(), bones.end(), [&](const xBone::eBone* a, const xBone::eBone* b) {
        const Vec3 pa = a->WorldPosition();
        const Vec3 pb = b->WorldPosition();
        // With the caster at (0,0) and the target at (10,0), a bone at (1,0) scores 1 and one at
        // (-1,0) scores -1, so the front bone throws first.
        return FlatDirection(c, pa).Dot(FlatDirection(pa, t)) > FlatDirection(c, pb).Dot(FlatDirection(pb, t));
    });
    const int thrown = std::min(count, static_cast<int>(bones.size()));
    for (int i = 0; i < thrown; ++i) {
        const Vec3 at = bones[static_cast<std::size_t>(i)]->WorldPosition();
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(data.missileModel.str())).Position(at);
        // A failed spawn uses up its bone; no further bone takes its place.
        if (!entity) continue;
        Missile* missile = Missile::FromEntity(entity);
        if (!missile) continue;
        missile->Setup(entity->Position(), target, records, data.missileVelocity);
        missiles.push_back(entity);
    }
}

}  // namespace Game::UnitActions
