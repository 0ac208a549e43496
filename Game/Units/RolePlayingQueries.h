#pragma once
// What the units ask of a unit's role-playing module and inventory, which are the role-playing
// area's: a unit entering a building ends its perks that stop inside (Unit::EnterBuilding); an
// action scores a target by the caster's damage per second in its skill, is refused while the
// caster's magic is blocked or when a buff's target holds every perk it gives, and strikes with the
// first weapon of the caster's inventory (UnitActions::UnitAction); the reach of fighting and
// meeting adds the distances of the module's stat record (DistanceRules). The role-playing area installs
// the answers when it registers; until then no entity has a module or an inventory.
namespace xEntity {
class eEntity;
}
class eTag;

namespace Game {

class InventoryItem;
struct StatSet;
namespace UnitActions {
struct ActionStaticData;
}

struct RolePlayingQueries {
    // Ends the unit's perks that stop inside a building; nothing without a module.
    void (*endInBuildingPerks)(xEntity::eEntity* unit) = nullptr;
    // The entity has a role-playing module.
    bool (*hasModule)(const xEntity::eEntity* entity) = nullptr;
    // The module's damage per second of the kind (the entity has a module).
    float (*dps)(const xEntity::eEntity* entity, int kind) = nullptr;
    // The module blocks the action's magic (the entity has a module).
    bool (*magicBlocked)(const xEntity::eEntity* entity, const UnitActions::ActionStaticData& action) = nullptr;
    // The module holds the perk (the entity has a module).
    bool (*hasPerk)(const xEntity::eEntity* entity, const eTag& perk) = nullptr;
    // The entity has an inventory.
    bool (*hasInventory)(const xEntity::eEntity* entity) = nullptr;
    // The first weapon of the inventory, or null (the entity has an inventory).
    InventoryItem* (*weapon)(const xEntity::eEntity* entity) = nullptr;
    // The distances of the module's stat record, or null without a module.
    const StatSet* (*distances)(const xEntity::eEntity* entity) = nullptr;
};

void InstallRolePlayingQueries(const RolePlayingQueries& queries);
const RolePlayingQueries& InstalledRolePlayingQueries();

}  // namespace Game
