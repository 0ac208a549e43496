#pragma once
// The registration of the perks, inventory and magic area: the role-playing module, its tunables
// and the inventory. The host and the tests call it after the units' registration; again changes nothing.
namespace Game {

void RegisterRPG();

}  // namespace Game
