#pragma once
// The player's profile folder. It lives in the platform layer because the logs, which the pure
// foundation opens before anything else of the engine exists, are written into it.
#include <string>

namespace xIo {

// Sets the profile name (the game sets "Tarvane2" before the logs are opened).
void ProfileName(const std::string& name);
const std::string& ProfileName();

// $TARVANE_PROFILE_DIR when set, else $XDG_DATA_HOME/<profile name>, else
// ~/.local/share/<profile name>. Read at each call, so tests can point it at a temporary folder. A
// relative $TARVANE_PROFILE_DIR is taken against the folder the run started in (its current folder
// at load time, taken once), so the logs, the profiles and the saves share that one folder.
std::string ProfilePath();

}  // namespace xIo

namespace xPlatform {
// The folder that holds the running executable (from /proc/self/exe), without a trailing '/'.
std::string ExecutableFolder();
}  // namespace xPlatform
