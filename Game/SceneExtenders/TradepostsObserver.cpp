/*
 * Supplies the trading post's class, definition and timings to the shared place-left handler,
 * which does the spawning.
 */
#include "Game/SceneExtenders/TradepostsObserver.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/MultiplayerTunable.h"

namespace Game {

namespace {

xSet::eFloat& TradepostSpawnTime() { return RegisterSimulationFloat("zqTradepostsObserver_SpawnTime", 5.0f); }
xSet::eFloat& TradepostSpawnDelay() { return RegisterSimulationFloat("zqTradepostsObserver_SpawnDelay", 10.0f); }

}  // namespace

void TradepostsObserver::RegisterTunables() {
    TradepostSpawnTime();
    TradepostSpawnDelay();
}

const xScene::eExtender::eIR_Info& TradepostsObserver::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<TradepostsObserver>();
}

// The base handler calls this at every entity removal, before it knows the building's class. It
// hands out the tunables' addresses, so their values are read only when a place is spawned.
PlaceLeftObserver::Kind TradepostsObserver::Describe() const {
    return {"tradepost", "place_tradepost", "SceneExtenders/TradepostsObserver", 74, &TradepostSpawnTime(), &TradepostSpawnDelay()};
}

}  // namespace Game
