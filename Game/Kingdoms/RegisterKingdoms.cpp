#include "Game/Kingdoms/RegisterKingdoms.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"

namespace Game {

void RegisterKingdoms() { Utility::RegisterSceneExtender<Kingdoms>(1); }

}  // namespace Game
