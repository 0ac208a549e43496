#include "Game/RPG/RegisterRPG.h"

#include "Game/Buildings/BuildingPattern.h"
#include "Game/Death/InventoryDropper.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/InventoryLoot.h"
#include "Game/RPG/PerksStorage.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"

namespace Game {

void RegisterRPG() {
    Utility::RegisterEntityExtender<RPGModule>();
    Utility::RegisterEntityExtender<ZQInventory>();
    // A building pattern neither carries nor fights.
    StripFromBuildingPatterns(&ZQInventory::StaticFastId);
    StripFromBuildingPatterns(&RPGModule::StaticFastId);
    // The dead drop their inventory's transferable items as loot.
    SetInventoryDropper(&DropInventoryAsLoot);
    RPGModule::RegisterTunables();
    Utility::RegisterSceneExtender<PerksStorage>();
}

}  // namespace Game
