#pragma once
// What a building or sewers leave under themselves when they come into the world.
//
//     SpawnOnPlaceOf(owner, type)  an entity of the type where the owner stands: its position,
//                                  facing its forward direction, with its scene manager type
//     SpawnGroundDummy(owner)      the invisible "zqdummy" spawned so, carrying a copy of the
//                                  owner's zones (obstacles switched off) and a "buildground",
//                                  which shapes the ground under it at once
#include "engine/entity/RawId.h"

namespace xEntity {
class eEntity;
}

namespace Game {

inline constexpr const char* GROUND_DUMMY = "zqdummy";

// Null when the owner is null or the type spawns nothing.
xEntity::eEntity* SpawnOnPlaceOf(const xEntity::eEntity* owner, const xEntity::xRaw::eId& type);
xEntity::eEntity* SpawnGroundDummy(const xEntity::eEntity* owner);

}  // namespace Game
