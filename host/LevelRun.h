#pragma once
// The host's headless level run on the running application: `tarvane --level NAME --quanta N`.
#include <cstdint>
#include <string>

namespace Host {

// Loads the level (a location "folder:level", or a folder whose last part names the level) and
// plays it as starting a mission does: the scene switches to game mode and gets its current
// player, and the level's camera is set up. False (after a message) when the level does not load.
// The level stays loaded (for the console commands that follow) until CloseLevel or the next
// level. Its frames are the application's (PrintLevel once they have run).
bool LoadLevel(const std::string& level);
// Whether a level is loaded.
bool LevelLoaded();
// Prints the level: its location, the quanta and game time and, unless `contentPrinted`, its
// entities by definition and id and its scene extenders.
void PrintLevel(bool contentPrinted);
// Closes the loaded level, if any.
void CloseLevel();

}  // namespace Host
