#include "Game/Buildings/RegisterBuildings.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterBuildings() { Utility::RegisterSceneExtender<BuildingObserver>(1); }

}  // namespace Game
