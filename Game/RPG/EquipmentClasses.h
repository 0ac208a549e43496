#pragma once
// The item classes the inventory treats apart: the weapon and the armour it puts on when its unit
// spawns (the first of each among the equipment), and the artefacts it switches on and off with
// the unit's items. Those classes are the areas' above the inventory (fighting: the weapon; the
// items: armour and artefacts), which name each of them at their registration by a test of an
// item's class; until then the inventory finds none of them.
namespace Game {

class InventoryItem;

enum class EquipmentClass { WEAPON, ARMOUR, ARTEFACT };

using ItemClassTest = bool (*)(const InventoryItem* item);

void NameEquipmentClass(EquipmentClass kind, ItemClassTest test);
// Whether the item is of the named class; false for null or a class not named yet.
bool IsOfEquipmentClass(EquipmentClass kind, const InventoryItem* item);

}  // namespace Game
