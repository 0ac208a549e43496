#pragma once
// Makes the entity of a prepared spawn for a kingdom: the entity is given its kingdom (its
// nationality extender is made when its type has none) before it enters the world, so whoever
// hears it enter (the units' observer) finds its kingdom.
//
//     xEntity::eSpawn spawn(type);
//     spawn.Manager(0).Position(at);
//     xEntity::eEntity* unit = Game::SpawnOfKingdom(spawn, kingdom);
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace xEntity {
class eEntity;
class eSpawn;
}  // namespace xEntity

namespace Game {

// The entity, or null when the engine made none.
xEntity::eEntity* SpawnOfKingdom(xEntity::eSpawn& spawn, const KingdomDescriptor& kingdom);

}  // namespace Game
