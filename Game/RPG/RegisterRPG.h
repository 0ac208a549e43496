#pragma once
// The registration of the perks, inventory and magic area: the role-playing module, its tunables,
// the inventory and the perks storage. The host and the tests call it after the units' registration; again changes nothing.
namespace Game {

void RegisterRPG();

}  // namespace Game
