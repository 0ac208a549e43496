#pragma once
// The shared handler of the console's load-level request (event 7000183), called by the states
// that accept the request. The event carries a Game::StringPairEventData with the command's two
// arguments A and B; the engine loads the level at the location "A:B".
class eEvent;

namespace GameStates {

// An event without the two texts is a programming error: asserted, and nothing is loaded.
void OnConsoleLoadLevel(const eEvent& event);

}  // namespace GameStates
