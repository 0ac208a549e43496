/*
 * Holds the installed transport as a borrowed pointer; while it is null, no peer counts as remote.
 */
#include "engine/net/Transport.h"

namespace Game::Multiplayer {

namespace {
Transport* g_transport = nullptr;
}

Transport* CurrentTransport() { return g_transport; }
void SetTransport(Transport* transport) { g_transport = transport; }
bool IsRemotePeer(int peer) { return g_transport && g_transport->IsRemote(peer); }

}  // namespace Game::Multiplayer
