#pragma once
// Spawning at a building's door (the "door_p" bone of its current level), for mission scripts
// that spawn in a lair or a building.
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Tag.h"
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Whether the entity has a door bone.
bool HasDoorBone(const xEntity::eEntity* entity);

// One entity of the type with the manager, tagged, placed at the spawner's door facing away from
// the spawner, of the kingdom (its nationality extender is made when the type has none). Null,
// with nothing spawned, when the spawner has no door; null when the engine spawns nothing.
xEntity::eEntity* SpawnAtLairDoor(const xEntity::xRaw::eId& type, xEntity::eEntity* spawner, const KingdomDescriptor& kingdom,
                                  int manager, const eTag& tag);

}  // namespace Game
