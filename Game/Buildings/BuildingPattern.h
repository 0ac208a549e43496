#pragma once
// Building patterns: an entity of a building's definition stripped of its game logic, shown under
// the cursor while the player places the building, used as the probe of the spawn place finders,
// and (the pending form) as the marker of a build command on its way to the peers.
//
// A pattern is seen by this peer only: it takes an id of the world's local range and draws from
// the local generator, so making, moving and deleting it leave the synchronised generator, its
// draw counter and the shared id counter as they were. It is spawned at (100000, 0) in quant mode
// 2, keeps its build area in a "buildareastorage" and loses its zones; a structure's pieces are put
// by a PlacerHack, without zones. Of them the plain pattern shows only the level-0 pieces that are
// no scaffold, through the fog of war ("not_fogable"); the pending one drops static pieces and the
// pieces of higher levels and keeps the rest as they are.
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Null when the definition spawns nothing.
xEntity::eEntity* CreateBuildingPattern(const xEntity::xRaw::eId& type);
xEntity::eEntity* CreatePendingBuildingPattern(const xEntity::xRaw::eId& type);

// Deletes the entity's game-logic extenders: building, sewers, health, nationality, behaviour,
// vision sensor, sound, attacker, motivator, guard point, name, level, keep population, unit
// actions, spawner, then those the other areas named (below), and last the FX attachments.
void StripPatternExtenders(xEntity::eEntity* entity);

// The areas that build on the buildings name here, at their registration, their own game-logic
// extenders a pattern must lose (the inventory and the role-playing module, the entity seller,
// the zone linker), by the extender class's StaticFastId; naming one again changes nothing.
void StripFromBuildingPatterns(int (*staticFastId)());

}  // namespace Game

namespace Game {

// The placeholder of a building the player placed in a multiplayer game: the pending pattern,
// seen by the issuing peer only while the purchase travels to the peers; the caller places it.
inline xEntity::eEntity* CreateBuildingPlaceholder(const xEntity::xRaw::eId& type) { return CreatePendingBuildingPattern(type); }

}  // namespace Game
