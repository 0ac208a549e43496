#pragma once
// The registration of the unit AI area: so far the speed property. The host and the tests call it
// after the buildings' registration; again changes nothing.
namespace Game {

void RegisterAI();

}  // namespace Game
