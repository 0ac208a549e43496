/*
 * Asks whether multiplayer is initialized and, only then, writes the console error and returns
 * true, on which the caller must drop its command.
 */
#include "Game/Utility/RefusedInMultiplayer.h"

#include "engine/core/ConsoleWriter.h"
#include "engine/net/Multiplayer.h"

namespace Utility {

bool RefusedInMultiplayer(const char* command, const char* why) {
    if (!Game::Multiplayer::Initialized()) return false;
    xConsole::eWriter(xConsole::MODE_ERROR) << command << ": " << why << "; refused in a multiplayer game"
                                            << xConsole::endl;
    return true;
}

}  // namespace Utility
