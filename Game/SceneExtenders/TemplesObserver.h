#pragma once
// Leaves a "place_temple" where a temple stood (scene extender "temples_observer"): only in play,
// and only for a temple inside a mission zone whose id holds "@temple" ("yard@temple",
// "north@temple_2"). The place is hidden zqTemplesObserver_SpawnDelay seconds, then fades in over
// zqTemplesObserver_SpawnTime (tunables refused in a multiplayer game). Nothing is saved.
#include "Game/SceneExtenders/PlaceLeftObserver.h"

namespace Game {

class TemplesObserver : public PlaceLeftObserver {
public:
    static constexpr const char* NAME = "temples_observer";
    // The two tunables, registered at load time.
    static void RegisterTunables();
    const eIR_Info& E_StaticInfo() const override;

protected:
    Kind Describe() const override;
    bool LeavesPlace(const xEntity::eEntity* building) const override;
};

}  // namespace Game
