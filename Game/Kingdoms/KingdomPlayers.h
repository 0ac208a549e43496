#pragma once
// The mission's players live with the player manager, above the kingdoms. Once a mission's
// kingdoms are read, the players check their fatherlands against them and, in a multiplayer game,
// this peer takes the session's players, through these operations, which the player manager
// installs at its registration. Before that no scene holds a player manager: nothing is checked,
// and the session's players cannot be taken.
#include <vector>

#include "engine/core/String.h"

namespace xIo::xSdl {
class eReader;
}

namespace Game {

struct KingdomPlayers {
    // Fails the reader when a player's fatherland names no kingdom read.
    void (*checkFatherlands)(xIo::xSdl::eReader& reader) = nullptr;
    // Gives each kingdom of the session a player and makes `own`'s current; false when that
    // cannot be done.
    bool (*setSessionPlayers)(const std::vector<string>& kingdoms, const string& own) = nullptr;
};

// Replaces the operations installed before.
void SetKingdomPlayers(const KingdomPlayers& players);
const KingdomPlayers& GetKingdomPlayers();

}  // namespace Game
