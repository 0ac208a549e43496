#pragma once
// The tests that the fighting tasks' candidate filters share.
#include "engine/geometry/Vec2.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Kingdom;
}

namespace Game::AI {

// The kingdom of the owner's fatherland; null after the report of a missing nationality or
// fatherland, or when the scene has no such kingdom.
Kingdom* OwnerKingdom(const xEntity::eEntity* owner, const char* source, int line);
// Alive by its death extender, and not a unit inside a building.
bool IsLiveAndReachable(const xEntity::eEntity* entity);
// Not a building, or a building that may be attacked.
bool IsAttackableIfBuilding(const xEntity::eEntity* entity);
// Hidden by the fog of war from the kingdom (never without one).
bool IsHiddenFrom(const xEntity::eEntity* entity, const Kingdom* kingdom);
// Whether the entity has an action manager with an action of the alignment.
bool HasActionOfAlignment(const xEntity::eEntity* entity, int alignment);
// Distance on the ground plane between the entity and a point.
float GroundDistance(const xEntity::eEntity* entity, const Vec2& point);

}  // namespace Game::AI
