#pragma once

namespace Game {

// The reward flags: the three flag extenders and the flag view, the flags observer, the five flag
// commands, the flag tunables and display settings.
void RegisterFlags();

}  // namespace Game
