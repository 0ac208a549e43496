/*
 * Picks the current player for a single mission, the editor or a multiplayer session, making a
 * player for a kingdom where one is needed, and tells which kingdom the current player has. The
 * choosing functions work on the scene's PlayerManager, look kingdoms up in Kingdoms, and answer
 * false when either is absent and still needed.
 */
#include "Game/PlayerManagement/PlayerSelection.h"

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/core/Debug.h"

namespace Game {

namespace {

int CreateKingdomPlayer(PlayerManager& players, const Kingdom& kingdom) {
    return players.CreatePlayer("simulated_player_" + kingdom.GetName().str(), kingdom.GetDescriptor());
}

// A new current player for the kingdom.
void SimulatePlayer(PlayerManager& players, const Kingdom& kingdom) { players.SetCurrentPlayer(CreateKingdomPlayer(players, kingdom)); }

// The id of the first player whose fatherland is the kingdom, 0 when none.
int PlayerIdOfKingdom(const PlayerManager& players, const Kingdom& kingdom) {
    // Runs over ids, not places, hence from 1 to Count() inclusive; GetPlayer gives null for an
    // empty place, which is skipped.
    for (int id = 1; id <= players.Count(); ++id)
        if (const Player* player = players.GetPlayer(id); player && player->GetFatherland().GetName() == kingdom.GetName()) return id;
    return 0;
}

}  // namespace

const KingdomDescriptor& GetCurrentPlayerKingdom() {
    // Static, so that the returned reference outlives the call.
    static const KingdomDescriptor none;
    const PlayerManager* players = PlayerManager::Get();
    if (const Player* current = players ? players->GetCurrentPlayer() : nullptr) return current->GetFatherland();
    xDebug::Warning(1, "PlayerManagement/PlayerManager", 125, "Cannot find current player");
    return none;
}

bool EnsureCurrentPlayer() {
    PlayerManager* players = PlayerManager::Get();
    if (!players) return false;
    if (players->HasCurrentPlayer()) return true;
    const Kingdoms* kingdoms = Kingdoms::Get();
    if (!kingdoms) return false;
    for (const auto& kingdom : *kingdoms) {
        if (!kingdom->GetDescriptor().IsHumanPlayer()) continue;
        SimulatePlayer(*players, *kingdom);
        return true;
    }
    return false;
}

bool SetSessionPlayers(const std::vector<string>& kingdoms, const string& own) {
    PlayerManager* players = PlayerManager::Get();
    const Kingdoms* all = Kingdoms::Get();
    if (!players || !all) return false;
    int ownId = 0;
    std::vector<string> names = kingdoms;
    // Added last so that `own` is handled even if the list lacks it. A repeat does no harm: with
    // kingdoms k1, k2 and own k1, the first pass makes k1's player and the third finds it again.
    names.push_back(own);
    for (const string& name : names) {
        const Kingdom* kingdom = all->FindKingdomByName(name);
        if (!kingdom) continue;
        int id = PlayerIdOfKingdom(*players, *kingdom);
        if (id == 0) id = CreateKingdomPlayer(*players, *kingdom);
        if (name == own) ownId = id;
    }
    // `own` matched no kingdom. Players already made for the other kingdoms stay in the list.
    if (ownId == 0) return false;
    players->SetCurrentPlayer(ownId);
    return true;
}

}  // namespace Game

bool SetCurrentPlayer(const string& kingdomName) {
    Game::PlayerManager* players = Game::PlayerManager::Get();
    if (!players) return false;
    // The current player's kingdom is not compared with kingdomName.
    if (players->HasCurrentPlayer()) return true;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    if (!kingdom) return false;
    Game::SimulatePlayer(*players, *kingdom);
    return true;
}
