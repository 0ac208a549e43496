/*
 * Spawns an entity at the door bone of a building's current structure. The door is found first,
 * then the entity is made for its kingdom, tagged and finally placed; a failure in either of the
 * first two steps ends in null.
 */
#include "Game/Spawn/LairDoor.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Spawn/SpawnOfKingdom.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"

namespace Game {

namespace {

// Null both for an entity that is no building and for a building whose current structure has no
// such bone.
const xBone::eBone* DoorOf(const xEntity::eEntity* entity) {
    const Building* building = Building::FromEntity(entity);
    return building ? building->GetCurrentStructureBone() : nullptr;
}

}  // namespace

bool HasDoorBone(const xEntity::eEntity* entity) { return DoorOf(entity) != nullptr; }

xEntity::eEntity* SpawnAtLairDoor(const xEntity::xRaw::eId& type, xEntity::eEntity* spawner, const KingdomDescriptor& kingdom,
                                  int manager, const eTag& tag) {
    const xBone::eBone* door = DoorOf(spawner);
    if (!door) return nullptr;
    const Vec3 at = door->WorldPosition();
    xEntity::eSpawn spawn(type);
    spawn.Manager(manager).Position(at);
    xEntity::eEntity* entity = SpawnOfKingdom(spawn, kingdom);
    if (!entity) return nullptr;
    // An empty tag is skipped, leaving the entity without one from here.
    if (!tag.empty()) xEntity::Tagged(entity, tag, true);
    AI::eIMover::PlaceEntity(entity, at, spawner->Position());
    return entity;
}

}  // namespace Game
