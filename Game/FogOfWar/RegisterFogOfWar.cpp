#include "Game/FogOfWar/RegisterFogOfWar.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/FogOfWar/FogVisor.h"

namespace Game {

void RegisterFogOfWar() { Utility::RegisterEntityExtender<FogVisor>(); }

}  // namespace Game
