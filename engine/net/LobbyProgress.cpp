/*
 * Compares an earlier and a later list of a lobby's clients, matching them by id, and stops at the
 * first client that has advanced.
 */
#include "engine/net/LobbyProgress.h"

#include <algorithm>

namespace Game::Multiplayer {

bool LobbyMovedOn(const std::vector<SessionClient>& before, const std::vector<SessionClient>& now) {
    return std::any_of(now.begin(), now.end(), [&](const SessionClient& client) {
        const auto was = std::find_if(before.begin(), before.end(), [&](const SessionClient& old) { return old.id == client.id; });
        if (was == before.end()) return true;
        // A kingdom cleared to empty is no advance, but readiness is still checked below.
        if (!client.kingdom.empty() && client.kingdom != was->kingdom) return true;
        return client.Ready && !was->Ready;
    });
}

}  // namespace Game::Multiplayer
