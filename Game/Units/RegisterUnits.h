#pragma once
// The registration of the units area: so far the unit extender, the items and effects attached to
// units and the units observer, then the areas of the units' animation (Game::RegisterAnimation)
// and fighting (Game::RegisterFighting).
// The host and the tests call it after the kingdoms' registrations; again changes nothing.
namespace Game {

void RegisterUnits();

}  // namespace Game
