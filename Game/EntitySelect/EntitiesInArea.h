#pragma once
// The entities an area spell reaches, and the class filter of spell targets.
//
//     std::vector<xEntity::eEntity*> found;
//     Game::CollectEntitiesInArea(centre, 12.0f, found);   // appended, not cleared, not made unique
//
// The search looks at the tracked entities only: the buildings, the units of every kingdom and the
// sewers, in that order. An entity is found when its own radius brings it within the circle
// (horizontally) and one of its volumes' boundary points - or, without one inside, its position -
// lies in the sphere's bounding box. Only while a game is played (the scene control is the game's
// entity selection); in the editor nothing is found.
#include <vector>

#include "StdLibrary/Std/StackArray.h"
#include "engine/core/Tag.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {

using EntityClassFilter = StackArray<eTag, 8>;

void CollectEntitiesInArea(const Vec3& centre, float radius, std::vector<xEntity::eEntity*>& found);
// True for an empty list, a null entity or one without entity classes; else whether the entity
// has one of the listed classes.
bool HasAnyEntityClass(const EntityClassFilter& classes, const xEntity::eEntity* entity);

}  // namespace Game
