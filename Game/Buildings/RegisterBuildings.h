#pragma once
// The registration of the buildings area: the building extender with its tunables, the building
// observer with its console commands and the prohibited building zones. The host and the tests
// call it after the perks' registration; again changes nothing.
namespace Game {

void RegisterBuildings();

}  // namespace Game
