#pragma once
// The kingdom a mission script acts for when it acts "as the player" (an arrival of the player's
// units, a spell cast by the script). In single play that is the current player's kingdom; in a
// multiplayer game each peer has its own current player, so the script takes the first kingdom a
// human plays, in the kingdoms' order, which is the same on every peer.
#include "Game/Kingdoms/KingdomDescriptor.h"

namespace Game {
class Kingdom;
}

namespace Game::TriggerSystem {

// The first kingdom of the "kingdoms" extender that a human plays, or null.
const Kingdom* FirstHumanKingdom();
// The script's player kingdom: single play, the current player's (GetCurrentPlayerKingdom, which
// warns without one and gives the empty descriptor); multiplayer, the first human kingdom's
// descriptor (the empty one when there is none).
KingdomDescriptor ScriptPlayerKingdom();

}  // namespace Game::TriggerSystem
