/*
 * Tells the shared place-left handler what to watch and spawn for temples, and decides by mission
 * zone whether a given temple counts. The tunables are reached through two functions that register
 * them on first use and find them afterwards, so RegisterTunables only has to call both once.
 */
#include "Game/SceneExtenders/TemplesObserver.h"

#include <string>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

xSet::eFloat& TempleSpawnTime() { return RegisterSimulationFloat("zqTemplesObserver_SpawnTime", 5.0f); }
xSet::eFloat& TempleSpawnDelay() { return RegisterSimulationFloat("zqTemplesObserver_SpawnDelay", 10.0f); }

}  // namespace

void TemplesObserver::RegisterTunables() {
    TempleSpawnTime();
    TempleSpawnDelay();
}

const xScene::eExtender::eIR_Info& TemplesObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<TemplesObserver>(); }

PlaceLeftObserver::Kind TemplesObserver::Describe() const {
    return {"temple", "place_temple", "SceneExtenders/TemplesObserver", 96, &TempleSpawnTime(), &TempleSpawnDelay()};
}

bool TemplesObserver::LeavesPlace(const xEntity::eEntity* building) const {
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) return false;
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    if (!zones) return false;
    for (const xHelper::eZone* zone : zones->Zones()) {
        if (!zone) continue;
        const std::string& id = zone->Id().str();
        // One zone that passes both the id and the position test is enough. The id
        // "north@temple_2" qualifies, while "temple_yard" does not, for want of the "@".
        if (id.find('@') != std::string::npos && id.find("@temple") != std::string::npos && zone->Inside(building)) return true;
    }
    return false;
}

}  // namespace Game
