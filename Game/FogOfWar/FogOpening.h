#pragma once
// Opening the fog for a kingdom: the logical maps of every kingdom that is the same as or allied
// with it open alike on every peer; the current player's render fog gets a circle when the
// kingdom is friendly to the current player (local only).
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// Relation 2 (ally) or 3 (same); kingdoms the diplomacy does not hold are not friendly.
bool IsFriendly(const KingdomDescriptor& a, const KingdomDescriptor& b);
// The current player's kingdom, or null when there is no current player (no warning).
const KingdomDescriptor* CurrentPlayerKingdomOrNull();
// Opens the circle on the map of every kingdom friendly to `kingdom`, in the kingdoms' order.
void OpenFriendlyMaps(const KingdomDescriptor& kingdom, const Vec3& position, float radius);

// A one-shot opening (a Game::FogOfWarOpener) for the kingdom; a kingdom the scene does not hold
// is reported and opens nothing (false).
bool OpenFogForKingdom(const Vec3& position, float radius, const KingdomDescriptor& kingdom);
// OpenFogForKingdom at the entity with its visor's radius; nothing for none or one without a visor.
void OpenAroundEntity(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom);

}  // namespace Game
