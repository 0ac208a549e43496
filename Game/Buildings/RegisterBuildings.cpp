#include "Game/Buildings/RegisterBuildings.h"

#include "Game/Buildings/Brownie.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingCommands.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/ProhibitedBuildingsZones.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/SetRegistry.h"

namespace Game {

void RegisterBuildings() {
    Utility::RegisterEntityExtender<Building>();
    Utility::RegisterSceneExtender<BuildingObserver>(1);
    Utility::RegisterSceneExtender<ProhibitedBuildingsZones>(0);
    Building::CanBeAttackedPercent();
    Building::MagicRepairSpeed();
    Building::RepairDeltaMood();
    Utils::Brownie::UnhappyTime();
    xSet::RegisterBool("zqShowGameStatisticDebugInfo", false);
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqEnumAllBuildings>("zqEnumAllBuildings");
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqShowCityValue>("zqShowCityValue");
}

}  // namespace Game
