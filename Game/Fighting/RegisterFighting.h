#pragma once
// The registration of the units' fighting: the splash-hit property, the weapon item class, the
// missiles and the knock-back.
// The units' registration (Game::RegisterUnits) calls it; again changes nothing.
namespace Game {

void RegisterFighting();

}  // namespace Game
