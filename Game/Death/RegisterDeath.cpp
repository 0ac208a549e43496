#include "Game/Death/RegisterDeath.h"

#include "Game/Death/Death.h"
#include "Game/Death/Deaths/BuildingDeath.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityTrading/MemberDeathQueries.h"
#include "Game/Flags/PrizeTakers.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game {

void RegisterDeath() {
    Utility::RegisterEntityExtender<UnitDeath>();
    Utility::RegisterEntityExtender<BuildingDeath>();
    Utility::RegisterEntityExtender<GraveExtender>();
    Utility::RegisterSceneExtender<GraveManager>(1);
    RegisterGraveCommands();
    // Trade offers a dead unit no upgrade and counts no soul among a guild's members.
    Trading::InstallMemberDeathQueries({[](const xEntity::eEntity* unit) { return IsDead(unit); }, &Death::IsInPhase7});
    RegisterPrizeTunables();
    // What a resurrected unit comes back with and what its resurrection costs: every peer alike.
    RegisterSimulationFloat("zqUnitDeath_ResurrectHealth", 80.0f);
    RegisterSimulationFloat("zqUnitDeath_ResurrectMana", 80.0f);
    RegisterSimulationFloat("zqResurrectCostCoefficient_1", 0.5f);
    RegisterSimulationFloat("zqResurrectCostCoefficient_2", 0.5f);
}

}  // namespace Game
