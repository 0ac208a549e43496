/*
 * Cancels an object's waiting searches as it is destroyed, so that no finder calls it afterwards.
 */
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"

#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"

namespace Game {

BuildingSpawnPlaceFinderCallbackInterface::~BuildingSpawnPlaceFinderCallbackInterface() {
    BuildingSpawnPlaceFinder::DropRequestsOf(this);
}

}  // namespace Game
