/*
 * Keeps one process-wide set of player operations in a function-local static, whose pointers are
 * null until installed.
 */
#include "Game/Kingdoms/KingdomPlayers.h"

namespace Game {

namespace {

KingdomPlayers& InstalledPlayers() {
    static KingdomPlayers players;
    return players;
}

}  // namespace

void SetKingdomPlayers(const KingdomPlayers& players) { InstalledPlayers() = players; }

const KingdomPlayers& GetKingdomPlayers() { return InstalledPlayers(); }

}  // namespace Game
