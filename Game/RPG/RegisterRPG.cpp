#include "Game/RPG/RegisterRPG.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/RPG/RPGModule.h"

namespace Game {

void RegisterRPG() { Utility::RegisterEntityExtender<RPGModule>(); }

}  // namespace Game
