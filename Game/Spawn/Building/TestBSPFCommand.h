#pragma once
// The console test of the building spawn place finder:
//     zqTestBSPF "<building type>"
// queues the type in the finder's second queue, from the first listed building's position, with no
// clearance, for the current player's kingdom; the place found gets a building of the type of that
// kingdom (DummyBSPFI). Without a listed building nothing is queued and the console says why. It
// changes the world: refused in a multiplayer game.
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Utility/ConsoleCommand.h"

namespace xConsole {

class DummyBSPFI : public Game::BuildingSpawnPlaceFinderCallbackInterface {
public:
    // The one the command uses.
    static DummyBSPFI& Instance();
    // Spawns the type at the place (scene manager 0) and gives it the current player's kingdom
    // when it has a nationality.
    void OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) override;
};

class eAtom_zqTestBSPF : public Utility::eConsoleCommand<1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace xConsole
