#pragma once
// Choosing and reading the current player of a mission, which belongs to the scene's player
// manager. Players made here are named "simulated_player_" + the kingdom's name. Once a current
// player exists, neither single-play choice replaces it; a multiplayer game's load takes the one
// the session says (SetSessionPlayers).
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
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

// A multiplayer game: every peer keeps a player for each kingdom the game's peers play (the
// multiplayer library's list, alike on every peer), in that order, so that each peer checks a
// cast against the caster's own spell book. A player a loaded game holds for the kingdom is kept;
// a kingdom without one gets a new one; a name the mission has no kingdom of is passed over. The
// player of `own` (this peer's kingdom) becomes current. False when the mission has no kingdom
// `own` (or no mission is loaded).
bool SetSessionPlayers(const std::vector<string>& kingdoms, const string& own);

}  // namespace Game
