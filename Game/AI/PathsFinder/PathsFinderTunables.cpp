/*
 * Defines the exact-path switch, which is off by default and can't be changed in multiplayer, and
 * registers a local display switch.
 */
#include "Game/AI/PathsFinder/PathsFinderTunables.h"

#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/SetRegistry.h"

namespace Game::AI {

xSet::eBool& CheckExactPath() { return xSet::RegisterBool("zqCheckExactPath", false); }

void RegisterPathsFinderTunables() {
    RefuseChangesInMultiplayer(CheckExactPath());
    LocalTunable(xSet::RegisterBool("zqShowImpassableAreas", false));
}

}  // namespace Game::AI
