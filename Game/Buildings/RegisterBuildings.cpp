#include "Game/Buildings/RegisterBuildings.h"

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"

namespace Game {

void RegisterBuildings() {
    Utility::RegisterEntityExtender<Building>();
    Utility::RegisterSceneExtender<BuildingObserver>(1);
}

}  // namespace Game
