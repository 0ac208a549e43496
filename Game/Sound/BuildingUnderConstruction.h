#pragma once
// Whether a building is still being built, which the sound of its selection tells apart
// (OnBuildingSelected). The buildings own that state and install the answer when they register;
// until then no building is being built.
namespace xEntity {
class eEntity;
}

namespace Game::Sound {

using BuildingUnderConstructionQuery = bool (*)(const xEntity::eEntity* building);
// Replaces the query installed before.
void SetBuildingUnderConstructionQuery(BuildingUnderConstructionQuery query);
bool IsBuildingUnderConstruction(const xEntity::eEntity* building);

}  // namespace Game::Sound
