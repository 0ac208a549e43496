/*
 * Connects the role-playing module, the inventory and the perks storage to the rest of the game.
 * Both entity extenders are registered first, then removed from building patterns by way of their
 * id functions, and the query functions are installed after that. Those functions are handed over
 * by position, so their order here must stay that of the structure InstallRolePlayingQueries
 * takes.
 */
#include "Game/RPG/RegisterRPG.h"

#include "Game/Buildings/BuildingPattern.h"
#include "Game/Death/InventoryDropper.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/InventoryLoot.h"
#include "Game/RPG/PerksStorage.h"
#include "Game/RPG/RPGModule.h"
#include "Game/RPG/ZQInventory.h"
#include "Game/Units/RolePlayingQueries.h"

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
    // What the units and their actions ask of the module and the inventory.
    InstallRolePlayingQueries({
        [](xEntity::eEntity* unit) {
            if (RPGModule* module = RPGModule::Find(unit)) module->TerminateInBuildingPerks();
        },
        [](const xEntity::eEntity* entity) { return RPGModule::FromEntity(entity) != nullptr; },
        [](const xEntity::eEntity* entity, int kind) { return RPGModule::FromEntity(entity)->GetDPS(kind); },
        [](const xEntity::eEntity* entity, const UnitActions::ActionStaticData& action) {
            // Like the damage query above and the perk query below, this one uses the module
            // directly, so the entity must have one; the second query in the list answers that
            // beforehand.
            return RPGModule::FromEntity(entity)->IsMagicBlocked(action);
        },
        [](const xEntity::eEntity* entity, const eTag& perk) { return RPGModule::FromEntity(entity)->HasPerk(perk); },
        [](const xEntity::eEntity* entity) { return ZQInventory::FromEntity(entity) != nullptr; },
        [](const xEntity::eEntity* entity) -> InventoryItem* {
            const ZQInventory* inventory = ZQInventory::FromEntity(entity);
            return inventory ? inventory->GetWeapon() : nullptr;
        },
        [](const xEntity::eEntity* entity) -> const StatSet* {
            // The answer points into the module's own record and is not a copy, so it holds only
            // while the module lives.
            const RPGModule* module = RPGModule::FromEntity(entity);
            return module ? &module->Record().distance : nullptr;
        },
    });
    Utility::RegisterSceneExtender<PerksStorage>();
}

}  // namespace Game
