/*
 * Runs the console commands that create, choose and print players. The two that change something
 * check their arguments, then refuse in multiplayer, then ask for a loaded mission, and only after
 * that touch the player manager. The outcome is told by console text alone, since each Execute
 * returns 0 on every path.
 */
#include "Game/PlayerManagement/PlayerCommands.h"

#include <exception>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/RefusedInMultiplayer.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/script/Arguments.h"

namespace Game {

namespace {

// The scene's player manager; without a mission, a console line and null.
PlayerManager* Manager(const char* command) {
    PlayerManager* players = PlayerManager::Get();
    if (!players) xConsole::eWriter(xConsole::MODE_ERROR) << command << ": no mission is loaded" << xConsole::endl;
    return players;
}

}  // namespace

int eAtom_zqCreatePlayer::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name, kingdom;
    // Indexing args[0] and args[1] relies on LoadArguments, which asks for two argument atoms.
    if (!xScript::GetStringArgument(name, args[0], "1") || !xScript::GetStringArgument(kingdom, args[1], "2")) return 0;
    if (Utility::RefusedInMultiplayer("zqCreatePlayer", "adds a player to the mission")) return 0;
    PlayerManager* players = Manager("zqCreatePlayer");
    if (!players) return 0;
    // An exception thrown while the player is being made ends as a console line and does not leave
    // the command.
    try {
        const Kingdoms* kingdoms = Kingdoms::Get();
        if (!kingdoms || !kingdoms->FindKingdomByName(kingdom))
            xConsole::eWriter(xConsole::MODE_ERROR) << "Kingdom " << kingdom << " not exist" << xConsole::endl;
        // Built from the typed name, not from the kingdom looked up, so it works for an unknown
        // kingdom too.
        players->CreatePlayer(name, KingdomDescriptor(eTag(kingdom), false));
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
    return 0;
}

int eAtom_zqSetCurrentPlayer::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!xScript::GetStringArgument(name, args[0], "")) return 0;
    // The session gives each peer its kingdom.
    if (Utility::RefusedInMultiplayer("zqSetCurrentPlayer", "plays another kingdom")) return 0;
    PlayerManager* players = Manager("zqSetCurrentPlayer");
    if (!players) return 0;
    try {
        // An unknown name gives index 0, which is no player's id, so SetCurrentPlayer reports it
        // as "Player with id 0 not exist".
        players->SetCurrentPlayer(players->FindPlayerIndex(name));
    } catch (const std::exception& error) {
        xConsole::eWriter(xConsole::MODE_ERROR) << error.what() << xConsole::endl;
    }
    return 0;
}

int eAtom_zqGetCurrentPlayer::Execute(xDda::eValue& result, std::span<const xDda::eValue>, void*) {
    xScript::SetErr(result);
    const PlayerManager* players = PlayerManager::Get();
    // A missing mission and a missing current player both end as null here and print the same
    // line.
    const Player* current = players ? players->GetCurrentPlayer() : nullptr;
    if (current)
        xConsole::eWriter(xConsole::MODE_NORMAL) << "Current player : " << current->GetName() << xConsole::endl;
    else
        xConsole::eWriter(xConsole::MODE_NORMAL) << "Current player is NULL" << xConsole::endl;
    return 0;
}

}  // namespace Game
