#pragma once
// The registration of the item classes of this area in the item factory, in this order:
// "Armour", "HealthPotion", "ManaPotion", "Elixir", "Artefact" (weapons and enchantments register
// with their own areas). The host calls it after the role-playing area's; again changes nothing.
namespace Game {

void RegisterInventoryItems();

}  // namespace Game
