#pragma once
// The guard of console commands that change the shared game state on this peer alone (cheats,
// editors): in a multiplayer game the peers would drift apart, so such a command is refused there
// with a console error "<command>: <why>; refused in a multiplayer game".
//
//     if (Utility::RefusedInMultiplayer("zqKingdomsEditor", "edits the kingdoms")) return 0;

namespace Utility {

// Whether a multiplayer game runs; then the error is written.
bool RefusedInMultiplayer(const char* command, const char* why);

}  // namespace Utility
