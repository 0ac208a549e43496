/*
 * Supplies the city value of the spawner's kingdom to the range check of the base class.
 */
#include "Game/Spawn/Prerequisites/CityValueSpawnProgramPrerequsity.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Nationality/EntityKingdom.h"

namespace Game {

SpawnPrerequsityRegInfo& CityValueSpawnProgramPrerequsity::Info() {
    static SpawnPrerequsityRegInfo info(SPK_CITY_VALUE, []() -> SpawnProgramPrerequsityBase* { return new CityValueSpawnProgramPrerequsity; });
    return info;
}

const SpawnPrerequsityRegInfo& CityValueSpawnProgramPrerequsity::IR_Info() const { return Info(); }

// Reports success in every case, so the range alone decides, even for a spawner whose kingdom is
// not set.
bool CityValueSpawnProgramPrerequsity::Value(const xEntity::eEntity* spawner, float& value) const {
    value = GetCityValue(GetEntityKingdom(spawner));
    return true;
}

}  // namespace Game
