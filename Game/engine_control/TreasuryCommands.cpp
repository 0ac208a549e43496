/*
 * Reads and sets kingdom treasuries from the console. The three setters differ only in how they
 * find the kingdom and the treasure kind; they meet in IssueTreasure, which sends the change out
 * as a user action. The getter skips that path and looks up the kingdom on this peer.
 */
#include "Game/engine_control/TreasuryCommands.h"

#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "Game/engine_control/GameCommandsLocation.h"
#include "Game/engine_control/SetKingdomTreasureUserAction.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/ToString.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/script/Arguments.h"

namespace xConsole {

namespace {

// Checks nothing itself: unknown names and bad amounts are left to the action's Refusal and
// Execute.
void IssueTreasure(const string& kingdom, const string& treasure, float amount) {
    SetKingdomTreasureUserAction action(kingdom, treasure, amount);
    Game::ApplyUserAction(action);
}

}  // namespace

int eAtom_zqSetKingdomTreasure::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdom;
    string treasure;
    float amount = 0.0f;
    // The tests stop at the first argument that cannot be read, and then no action is issued.
    if (!xScript::GetStringArgument(kingdom, args[0], "1") || !xScript::GetStringArgument(treasure, args[1], "2") ||
        !xScript::GetFloatArgument(amount, args[2], "3"))
        return 0;
    IssueTreasure(kingdom, treasure, amount);
    return 0;
}

int eAtom_zqSetKingdomGold::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdom;
    float amount = 0.0f;
    if (!xScript::GetStringArgument(kingdom, args[0], "1") || !xScript::GetFloatArgument(amount, args[1], "2")) return 0;
    // A call with kingdom K and 500 issues the same action as zqSetKingdomTreasure with K, "money"
    // and 500.
    IssueTreasure(kingdom, "money", amount);
    return 0;
}

int eAtom_zqSetPlayerGold::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    float amount = 0.0f;
    if (!xScript::GetFloatArgument(amount, args[0], "")) return 0;
    const Game::PlayerManager* players = Game::PlayerManager::Get();
    // Both tests must come before the current player's kingdom is asked for below.
    if (!players || !players->GetCurrentPlayer()) return 0;
    // The kingdom is turned into a name here, on the issuing peer, because the current player can
    // differ from peer to peer. The action carries the name, so all peers change the same kingdom.
    IssueTreasure(Game::GetCurrentPlayerKingdom().GetName().str(), "money", amount);
    return 0;
}

int eAtom_zqGetKingdomTreasure::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string kingdomName;
    string treasure;
    if (!xScript::GetStringArgument(kingdomName, args[0], "1") || !xScript::GetStringArgument(treasure, args[1], "2"))
        return 0;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    if (!kingdom) {
        xDebug::Warning(0, Game::GAME_COMMANDS_LOCATION, __LINE__, "Kingdom not found");
        return 0;
    }
    // The same name lookup as in SetKingdomTreasureUserAction, so both accept the same treasure
    // names.
    const int kind = Game::TreasureKeeper::TreasureKindFromName(treasure);
    if (kind == Game::TreasureKeeper::NO_KIND) {
        xDebug::Warning(0, Game::GAME_COMMANDS_LOCATION, __LINE__, "Unknown treasure");
        return 0;
    }
    eWriter(MODE_NORMAL) << ToString(kingdom->Get(kind)) << endl;
    return 0;
}

}  // namespace xConsole
