#pragma once
// The camera and cut-scene commands wait while the game is paused or the game message box is
// open: the running script is held on the atom, which runs again on the script's next turn and
// takes effect once the game runs and no box is open. A multiplayer game never waits on either:
// a pause or a box is one peer's, and a script held there would run apart on the peers.
namespace Game::TriggerSystem {

// True when the script was held: the atom does nothing more this turn.
bool HoldWhilePresentationBlocked();

}  // namespace Game::TriggerSystem
