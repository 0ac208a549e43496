#pragma once
// Leaves a "place_tradepost" where a trading post stood (scene extender "tradeposts_observer"),
// whenever one leaves the scene, in play or in the editor. The place is hidden
// zqTradepostsObserver_SpawnDelay seconds, then fades in over zqTradepostsObserver_SpawnTime
// (tunables refused in a multiplayer game). Nothing is saved.
#include "Game/SceneExtenders/PlaceLeftObserver.h"

namespace Game {

class TradepostsObserver : public PlaceLeftObserver {
public:
    static constexpr const char* NAME = "tradeposts_observer";
    static void RegisterTunables();
    const eIR_Info& E_StaticInfo() const override;

protected:
    Kind Describe() const override;
    bool LeavesPlace(const xEntity::eEntity*) const override { return true; }
};

}  // namespace Game
