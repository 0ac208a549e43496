/*
 * Maps prerequisite kinds to their names and back, and fills the registry with the three kinds.
 */
#include "Game/Spawn/Prerequisites/SpawnProgramPrerequsityBase.h"

#include <string_view>

#include "Game/Spawn/Prerequisites/BuildingLevelSpawnProgramPrerequsity.h"
#include "Game/Spawn/Prerequisites/CityValueSpawnProgramPrerequsity.h"
#include "Game/Spawn/Prerequisites/DeadHeroesPrerequsity.h"

namespace Game {

namespace {

// Indexed by kind, so the order must follow the enum; a kind added without a name would leave a
// null that the name search then compares.
const char* const PREREQUSITY_NAMES[SPK_COUNT] = {"city_value", "dead_heroes", "building_level"};

}  // namespace

const char* SpawnPrerequsityName(int kind) { return kind >= 0 && kind < SPK_COUNT ? PREREQUSITY_NAMES[kind] : nullptr; }

int SpawnPrerequsityKindOf(std::string_view name) {
    for (int kind = 0; kind < SPK_COUNT; ++kind)
        if (name == PREREQUSITY_NAMES[kind]) return kind;
    return -1;
}

void RegisterSpawnPrerequsities() {
    SpawnPrerequsityRegistry& registry = SpawnPrerequsityRegistry::Get();
    // The kinds are appended together, so the first one stands for all three.
    if (registry.Find(SPK_CITY_VALUE)) return;
    registry.Append(CityValueSpawnProgramPrerequsity::Info());
    registry.Append(DeadHeroesPrerequsity::Info());
    registry.Append(BuildingLevelSpawnProgramPrerequsity::Info());
}

}  // namespace Game
