#pragma once
// The registration of the item classes of this area in the item factory, in this order:
// "Armour", "HealthPotion", "ManaPotion", "Elixir", "Artefact" (weapons and enchantments register
// with their own areas); the bottle classes "HealthPotion", "ManaPotion", "Elixir" in the bottle
// factory; the console commands "zqEnumAllArtefacts", "zqEnumElixirs", "zqTestWeaponCost",
// "zqWeaponEditor", "zqBottleEditor"; the dialogs "Weapon editor" and "Bottle editor". The host
// calls it after the role-playing area's; again changes nothing.
//
// RegisterItemCollections registers the scene extenders "weapon_collection", "armour_collection"
// and "bottles_collection"; the host calls it after every other scene extender.
namespace Game {

void RegisterInventoryItems();
void RegisterItemCollections();

}  // namespace Game
