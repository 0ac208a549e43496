#pragma once
// The area a building stands on: its zone "build_area", or, on a building pattern, the box its
// build area storage keeps.
//
// FindBuildAreaZone is the quiet lookup of the ground shaping; GetBuildArea is the placement
// conditions' (it reports a missing zone on the console).
#include <optional>

#include "engine/geometry/Obb2.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// The world box of the entity's zone "build_area" when it is an oriented box; nothing otherwise
// (no entity, no zones, no such zone, another shape). Nothing is reported.
std::optional<xGeometry::eObb2> FindBuildAreaZone(const xEntity::eEntity* entity);

// The build area of the placement conditions. A null entity: the box at the origin with axis
// Vec2::I and no extent. With a build area storage: its box, brought up to date. Otherwise the box
// of the zone "build_area" (a zone of another shape gives the axis-aligned box around it); without
// zones, or without such a zone, the console (mode 3) gets "Can't find build area zone in building
// <name> Buildings\BuildingCondition line 66" (no zones) or "... line 77" (no such zone) and the
// answer is the empty box at the origin.
xGeometry::eObb2 GetBuildArea(const xEntity::eEntity* entity);

}  // namespace Game
