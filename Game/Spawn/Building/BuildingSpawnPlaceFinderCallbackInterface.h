#pragma once
// What waits for a place from the building spawn place finder: called once with the building type
// and the place found (its height the ground's). An object that goes while its requests wait takes
// them along: they are dropped without a call.
#include "engine/entity/RawId.h"
#include "engine/geometry/Vec3.h"

namespace Game {

class BuildingSpawnPlaceFinderCallbackInterface {
public:
    BuildingSpawnPlaceFinderCallbackInterface() = default;
    BuildingSpawnPlaceFinderCallbackInterface(const BuildingSpawnPlaceFinderCallbackInterface&) = delete;
    BuildingSpawnPlaceFinderCallbackInterface& operator=(const BuildingSpawnPlaceFinderCallbackInterface&) = delete;
    virtual ~BuildingSpawnPlaceFinderCallbackInterface();

    virtual void OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) = 0;
};

}  // namespace Game
