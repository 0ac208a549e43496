#pragma once
// Choosing and reading the current player of a mission, which belongs to the scene's player
// manager. Players made here are named "simulated_player_" + the kingdom's name. Once a current
// player exists, neither choice replaces it.
#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/String.h"

// Exported: makes the current player from the kingdom of that name (the multiplayer library's
// name for this peer's kingdom). True at once when there is a current player already; false when
// the mission has no such kingdom (or no mission is loaded).
bool SetCurrentPlayer(const string& kingdomName);

namespace Game {

// The current player's kingdom. Without a current player: the warning "Cannot find current
// player" and a process-wide empty descriptor (always the same object).
const KingdomDescriptor& GetCurrentPlayerKingdom();

// Single missions and the editor's simulation: when there is no current player, makes one for the
// first kingdom, in the kingdoms' order, that a human plays. False when there is none.
bool EnsureCurrentPlayer();

}  // namespace Game
