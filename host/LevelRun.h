#pragma once
// The host's headless level run: `tarvane --level NAME --quanta N`.
#include <cstdint>
#include <string>

namespace Host {

// Loads the level (a location "folder:level", or a folder whose last part names the level) in a
// headless application and plays it as starting a mission does: the scene switches to game mode
// and gets its current player; then `quanta` frames of the nominal 60 Hz (16 ms each) run and
// what the scene holds is printed: the entities by definition and id, and the scene extenders.
// The level stays loaded (for the console commands that follow) until CloseLevel or the next
// level. False (after a message) when the level does not load.
bool RunLevel(const std::string& level, uint32_t quanta);
// Plays `quanta` more frames of the level loaded before, as RunLevel does (the console's waiting
// commands go on in them), then prints the level and its quanta. False (after a message) when no
// level is loaded.
bool RunQuanta(uint32_t quanta);
// Closes the loaded level, if any.
void CloseLevel();

}  // namespace Host
