/*
 * Forwards the under-construction question to one process-wide installed callback; without one, or
 * after installing null, the answer is false for every building.
 */
#include "Game/Sound/BuildingUnderConstruction.h"

namespace Game::Sound {

namespace {
BuildingUnderConstructionQuery g_buildingUnderConstruction = nullptr;
}  // namespace

void SetBuildingUnderConstructionQuery(BuildingUnderConstructionQuery query) { g_buildingUnderConstruction = query; }

bool IsBuildingUnderConstruction(const xEntity::eEntity* building) {
    return g_buildingUnderConstruction && g_buildingUnderConstruction(building);
}

}  // namespace Game::Sound
