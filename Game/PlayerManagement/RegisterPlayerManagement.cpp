/*
 * Connects the players to the rest of the game: the manager becomes a scene extender, the kingdoms
 * receive two callbacks, and the console learns three commands. The callbacks are plain function
 * pointers that look up the scene's manager when called, so they can be installed before a mission
 * exists.
 */
#include "Game/PlayerManagement/RegisterPlayerManagement.h"

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/KingdomPlayers.h"
#include "Game/PlayerManagement/PlayerCommands.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/script/Base.h"
#include "engine/script/Console.h"

namespace Game {

namespace {

// The players' part of a load of the mission's kingdoms.
void CheckLoadedFatherlands(xIo::xSdl::eReader& reader) {
    // Without a manager there are no players to check.
    if (PlayerManager* players = PlayerManager::Get()) players->CheckFatherlands(reader);
}

}  // namespace

void RegisterPlayerManagement() {
    Utility::RegisterSceneExtender<PlayerManager>(1);
    SetKingdomPlayers({&CheckLoadedFatherlands, &SetSessionPlayers});
    xScript::eBase& console = xConsole::StaticBase();
    // Registers a factory, not an object: each call returns a new atom by bare pointer.
    console.AtomRegister("zqCreatePlayer", []() -> xScript::eAtom* { return new eAtom_zqCreatePlayer; });
    console.AtomRegister("zqSetCurrentPlayer", []() -> xScript::eAtom* { return new eAtom_zqSetCurrentPlayer; });
    console.AtomRegister("zqGetCurrentPlayer", []() -> xScript::eAtom* { return new eAtom_zqGetCurrentPlayer; });
}

}  // namespace Game
