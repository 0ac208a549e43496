#pragma once
// The registration of the buildings area: the building extender with its tunables, the building
// observer with its console commands, the prohibited building zones, and the placing of buildings
// (the ground under them, the placement conditions in their order, the build area storage, the
// building constructor with its console commands). The host and the tests
// call it after the perks' registration; again changes nothing.
namespace Game {

void RegisterBuildings();

}  // namespace Game
