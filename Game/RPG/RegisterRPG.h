#pragma once
// The registration of the perks, inventory and magic area: so far the role-playing module. The
// host and the tests call it after the units' registration; again changes nothing.
namespace Game {

void RegisterRPG();

}  // namespace Game
