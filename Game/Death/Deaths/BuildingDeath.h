#pragma once
// A building's death ("ideath.buildingdeath"): the base's life and loot, and the removal on
// command: told 75 (leave the game), the building drops to 0 health and, while alive, is killed
// (76 without attacker, amount 100) once.
#include "Game/Death/Death.h"

namespace Game {

class BuildingDeath : public Death {
public:
    static constexpr const char* OWN_NAME = "buildingdeath";
    static constexpr const char* NAME = "ideath.buildingdeath";

    const char* ExtenderName() const override { return NAME; }
    const char* OwnName() const override { return OWN_NAME; }
    eResource* NewObject(unsigned long) const override { return new BuildingDeath; }

    void OnNotify(xEntity::eNotify& notify) override;
};

}  // namespace Game
