#include "Game/PlayerManagement/PlayerSelection.h"

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "engine/core/Debug.h"

namespace Game {

namespace {

// A new current player for the kingdom.
void SimulatePlayer(PlayerManager& players, const Kingdom& kingdom) {
    const int id = players.CreatePlayer("simulated_player_" + kingdom.GetName().str(), kingdom.GetDescriptor());
    players.SetCurrentPlayer(id);
}

}  // namespace

const KingdomDescriptor& GetCurrentPlayerKingdom() {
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

}  // namespace Game

bool SetCurrentPlayer(const string& kingdomName) {
    Game::PlayerManager* players = Game::PlayerManager::Get();
    if (!players) return false;
    if (players->HasCurrentPlayer()) return true;
    const Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    const Game::Kingdom* kingdom = kingdoms ? kingdoms->FindKingdomByName(kingdomName) : nullptr;
    if (!kingdom) return false;
    Game::SimulatePlayer(*players, *kingdom);
    return true;
}
