/*
 * Lets the building finder be tried from the console. Execute checks the argument, the game mode
 * and the world, queues one request and returns without waiting for the search. The building
 * appears in a later quant, when the finder calls the shared DummyBSPFI. The kingdom is asked for
 * twice: once for the search's conditions and again when the building is spawned.
 */
#include "Game/Spawn/Building/TestBSPFCommand.h"

#include "Game/Buildings/BuildingObserver.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Arguments.h"

namespace xConsole {

// The object holds no data about a request, so one instance can serve several that wait at the
// same time.
DummyBSPFI& DummyBSPFI::Instance() {
    // Never destroyed: it outlives every finder that may still hold its requests.
    static auto* instance = new DummyBSPFI;
    return *instance;
}

void DummyBSPFI::OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) {
    xEntity::eEntity* entity = xEntity::eSpawn(type).Position(position).Manager(0);
    if (Game::EntityNationality* nationality = Game::EntityNationality::Find(entity))
        nationality->SetFatherland(Game::GetCurrentPlayerKingdom());
}

int eAtom_zqTestBSPF::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    if (Game::Multiplayer::Initialized()) {
        eWriter(MODE_ERROR) << "zqTestBSPF: refused in a multiplayer game" << endl;
        return 0;
    }
    Game::BuildingSpawnPlaceFinder* finder = Game::BuildingSpawnPlaceFinder::Get();
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    const xEntity::eEntity* origin = nullptr;
    if (observer)
        for (const xEntity::eEntity* building : observer->GetBuildings())
            if (building) {
                // The first entry that is not null will do; it only supplies the position to
                // search around.
                origin = building;
                break;
            }
    if (!finder || !origin) {
        eWriter(MODE_ERROR) << "zqTestBSPF: no building to search from" << endl;
        return 0;
    }
    // A turn angle of 0 leaves the probe facing as it was made.
    if (!finder->Enqueue(xEntity::xRaw::eId(name), origin->Position(), 0.0f, &DummyBSPFI::Instance(),
                         Game::GetCurrentPlayerKingdom(), true, 0.0f))
        eWriter(MODE_ERROR) << "zqTestBSPF: the finder's queue is full" << endl;
    return 0;
}

}  // namespace xConsole
