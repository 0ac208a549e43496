#pragma once
// The building spawn effect "WoodCutter": once the ground under a new building has been shaped,
// every tree within its build area enlarged 1.5 times falls.
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect.h"

namespace Game {

class BuildingSpawnEffect_WoodCutter : public BuildingSpawnEffect {
public:
    static constexpr const char* NAME = "WoodCutter";
    static constexpr float AREA_SCALE = 1.5f;

    void OnGroundPrepared(xEntity::eEntity* entity) override;
    void OnBuildingPlaced(xEntity::eEntity*) override {}
    const char* Name() const override { return NAME; }
};

}  // namespace Game
