#pragma once
// The registration of the buildings area: so far the building extender and the building observer. The host and the tests
// call it after the perks' registration; again changes nothing.
namespace Game {

void RegisterBuildings();

}  // namespace Game
