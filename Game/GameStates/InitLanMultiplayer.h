#pragma once
// Starts the multiplayer library on this peer for the local network or the online service: the
// player's name, the application's module checksum and version text, where transferred missions
// go ("@/user_content/" in the profile), and a factory of the session options. The library then
// loads a multiplayer mission with the scene manager's mode 33.
#include <string>

namespace GameStates {

void InitLanMultiplayer(const std::string& profileName);

}  // namespace GameStates
