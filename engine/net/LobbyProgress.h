#pragma once
// What brings a lobby nearer its game, for a peer that waits on it (the host program's waits give
// up only after a stretch without it): a player's arrival, a kingdom chosen, a player getting
// ready. A departure, or readiness lost, brings it no nearer.
#include <vector>

#include "engine/net/Session.h"

namespace Game::Multiplayer {

// True when `now` holds a client that `before` did not (by id: one who left and came back
// arrives again), a client whose kingdom is another than before and not none, or a client ready
// that was not.
bool LobbyMovedOn(const std::vector<SessionClient>& before, const std::vector<SessionClient>& now);

}  // namespace Game::Multiplayer
