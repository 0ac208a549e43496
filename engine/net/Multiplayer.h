#pragma once
// The multiplayer library's calls that drive the game (the stand-in of engine/README.md,
// "engine/net"). There is no network: the peers of a game run in this process (Loopback.h).
//
// Update is the lock-step gate the frame calls before it advances the simulation: it executes the
// user actions queued since the last call on every peer, then answers how many milliseconds the
// game may advance (<= 0 holds it). In single play it answers `ms` and always executes; in a
// multiplayer game it answers the grant the loopback is given (Loopback::SetGrant; `ms` when none)
// and executes only when that grant lets the game advance.
#include "engine/core/CRC.h"
#include "engine/core/String.h"
#include "engine/net/GameOptions.h"

namespace Game::Multiplayer {

// Starts the library for a multiplayer game (recorded with its arguments). Answers true.
bool Init(const string& profileName, const eCRC& moduleChecksum, const string& resourceName, const string& fileName,
          const string& version, GameOptionsFactory* optionsFactory);
// True between Init and Done: a multiplayer game; false in single play.
bool Initialized();
// Shuts the library down (recorded); harmless when not initialised.
void Done();

int Update(int ms, int lastQuantMs);
// The name of the kingdom this peer plays (the current loopback peer's; "" when none was chosen).
string ClientKingdom();
// Called on the engine's in-quant event; the stand-in has nothing to do there.
void UpdateInQuant();

}  // namespace Game::Multiplayer
