/*
 * Resolves the bone name of each request and spawns the effect linked to that bone; an unusable
 * request is skipped without stopping the rest.
 */
#include "Game/Units/SpawnEffectList.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"

namespace Game {

void SpawnEffectList(const std::vector<SpawnEffectRequest>& requests) {
    for (const SpawnEffectRequest& request : requests) {
        if (!request.entity || request.effect.empty()) continue;
        const xBone::eBone* root = request.entity->RootBone();
        // An entity without a root bone passes a default eTag on to the spawn call.
        const eTag bone = request.bone.empty() || request.bone == "root" ? (root ? root->Name() : eTag()) : eTag(request.bone);
        SpawnEntityOnBoneLinked(request.entity, bone, xEntity::xRaw::eId(request.effect), false, false);
    }
}

}  // namespace Game
