#include "Game/FogOfWar/FogOfWar.h"

namespace Game {

void FogOfWar::LoadFogmaps() {}

}  // namespace Game
