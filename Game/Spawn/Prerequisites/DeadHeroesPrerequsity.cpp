#include "Game/Spawn/Prerequisites/DeadHeroesPrerequsity.h"

#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/EntityKingdom.h"

namespace Game {

SpawnPrerequsityRegInfo& DeadHeroesPrerequsity::Info() {
    static SpawnPrerequsityRegInfo info(SPK_DEAD_HEROES, []() -> SpawnProgramPrerequsityBase* { return new DeadHeroesPrerequsity; });
    return info;
}

const SpawnPrerequsityRegInfo& DeadHeroesPrerequsity::IR_Info() const { return Info(); }

bool DeadHeroesPrerequsity::Value(const xEntity::eEntity* spawner, float& value) const {
    // Without a nationality the kingdom is unknown; counting the empty kingdom's record instead
    // would let another record decide.
    if (!FindExtender<EntityNationality>(spawner)) return false;
    const GraveManager* graves = GraveManager::Get();
    value = graves ? static_cast<float>(graves->GetDeadCount(GetEntityKingdom(spawner))) : 0.0f;
    return true;
}

}  // namespace Game
