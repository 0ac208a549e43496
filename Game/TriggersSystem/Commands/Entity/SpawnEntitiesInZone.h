#pragma once
// The zone spawners' work ("Spawn", zone and random zone): each entity type of the list, in order,
// `count` times (not at all for 0 or less), at a point drawn inside the zone (the synchronised
// generator, through the zone area's "RandomInsidePoint") moved to a free place near it
// (FindSpawnPlace). Each new entity gets full health when asked (a building's damage state is
// brought up to date around it; a locked health stays), the tag (also an empty one), the effect
// `fx` at its place (manager 3; an empty fx or one the engine does not spawn: none) and, unless
// `nationality` is empty, that kingdom (a type with a nationality extender enters the world with
// it; a type without one gets none). A copy the engine does not spawn writes "Can not spawn
// entity <resource> in spawn in zone trigger " and ends the run; what it spawned stays. A world
// holds no more entities than its 16-bit ids, so a run stops after MAX_SPAWN_COPIES copies.
#include <string_view>

#include "engine/core/String.h"

namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

// The copies one spawn run makes at most: the entity ids a world has.
inline constexpr long MAX_SPAWN_COPIES = 0xFFFF;

// The copies a run of `types` entity types, `count` each, makes (0 for a count of 0 or less),
// at most MAX_SPAWN_COPIES; a run cut there says so on the console, naming the atom.
long SpawnCopies(std::string_view atom, std::size_t types, int count);

void SpawnEntitiesInZone(const string& entities, const string& separator, const string& fx, int count, const xHelper::eZone& zone,
                         bool fullHealth, const string& tag, const string& nationality);

}  // namespace Game::TriggerSystem
