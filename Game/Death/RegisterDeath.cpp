#include "Game/Death/RegisterDeath.h"

#include "Game/Death/Death.h"
#include "Game/Death/Deaths/BuildingDeath.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Death/GraveExtender.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityTrading/MemberDeathQueries.h"
#include "Game/Flags/PrizeDeathQueries.h"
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
    // A prize goes to the living heroes near the dead; a building's death and a unit's that leaves
    // no grave keep none of their money; no order is bought for the dead.
    Flags::InstallPrizeDeathQueries(
        {[](const xEntity::eEntity* entity) { return GetUnitDeath(entity) && Death::IsEntityAlive(entity); },
         [](const xEntity::eEntity* entity) {
             const Death* death = FindExtender<Death>(entity);
             if (dynamic_cast<const BuildingDeath*>(death)) return true;
             const auto* unitDeath = dynamic_cast<const UnitDeath*>(death);
             return unitDeath && unitDeath->GraveName().empty();
         },
         [](const xEntity::eEntity* entity) { return IsDead(entity); }});
    // What a resurrected unit comes back with and what its resurrection costs: every peer alike.
    RegisterSimulationFloat("zqUnitDeath_ResurrectHealth", 80.0f);
    RegisterSimulationFloat("zqUnitDeath_ResurrectMana", 80.0f);
    RegisterSimulationFloat("zqResurrectCostCoefficient_1", 0.5f);
    RegisterSimulationFloat("zqResurrectCostCoefficient_2", 0.5f);
}

}  // namespace Game
