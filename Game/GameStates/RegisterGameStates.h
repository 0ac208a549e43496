#pragma once
namespace Game {

// The application shell's game-side registrations: the user action "AfterMatchUserAction" and the
// scene extender "aftermatch_multiplayer_manager". Calling it again changes nothing.
void RegisterGameStates();

}  // namespace Game
