#pragma once

namespace Game {

// The fog of war's entity extenders.
void RegisterFogOfWar();

}  // namespace Game
