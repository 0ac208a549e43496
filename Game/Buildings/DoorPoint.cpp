/*
 * Finds a building's exit bone by walking its skeleton from the root for the current upgrade
 * level.
 */
#include "Game/Buildings/DoorPoint.h"

#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/LevelSuffix.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"

namespace Game {

namespace {

const xBone::eBone* FindDoorBone(const xBone::eBone* bone, int level) {
    if (!bone) return nullptr;
    const std::string name = bone->Name().str();
    // Both tests must hold: at level 0 "door_p_l1" is passed over, yet its children are still
    // searched.
    if (name.find("door_p") != std::string::npos && ParseLevelSuffix(name) == level) return bone;
    for (const xBone::eBone* child : bone->Children())
        if (const xBone::eBone* found = FindDoorBone(child, level)) return found;
    return nullptr;
}

}  // namespace

const xBone::eBone* GetDoorPointBone(const xEntity::eEntity* entity) {
    if (!entity) return nullptr;
    const Building* building = Building::FromEntity(entity);
    // An entity without the building extender is searched at level 0.
    return FindDoorBone(entity->RootBone(), building ? building->GetCurrentUpgrade() : 0);
}

}  // namespace Game
