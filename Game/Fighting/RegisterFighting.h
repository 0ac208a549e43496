#pragma once
// The registration of the units' fighting: so far the splash-hit property and the weapon item class.
// The units' registration (Game::RegisterUnits) calls it; again changes nothing.
namespace Game {

void RegisterFighting();

}  // namespace Game
