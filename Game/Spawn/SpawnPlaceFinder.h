#pragma once
// Where an entity of a type may be spawned near a point, answered at once (the mission-script
// commands that spawn in a zone ask it).
//
// The point itself when it passes, else the first passing cell of square rings 6, 12, ... 30 units
// out (each ring walked once round from a start cell drawn from xRnd::randomizer); else Vec3::I.
// The answer stands on the ground (the land's altitude as its height).
//
// A building type passes where its pattern passes the placement conditions as the game's own
// placement, for the pattern's kingdom (asked once per search). Any other type passes where no
// building's build area (its inner 90 percent) holds the point and no level-bound zone of a
// building meets the type's zones there; a type without zones passes everywhere (with a warning).
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

Vec3 FindSpawnPlace(const xEntity::xRaw::eId& type, const Vec3& point);

}  // namespace Game
