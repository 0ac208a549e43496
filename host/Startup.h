#pragma once
// The host's stand-in for the engine start-up state, until that state exists: after registration
// the host creates the application's global objects and runs, in the order of their step numbers
// in the start-up sequence, the start-up steps the game has so far. Each step is logged as a step
// of one start-up block "GameStateInitEngine" on the debug log, labelled as the start-up state
// labels it.
//
// The list is in Startup.cpp. A later part of the game that brings a start-up step inserts it
// there at its number; the list is checked to stay ordered when it is compiled.
namespace Host {

// Throws what a step throws (shipped data the game cannot start with); the host reports it.
void RunStartup();
// The stand-in for the shut-down: the profiles are saved and the managers released.
void RunShutdown();

}  // namespace Host
