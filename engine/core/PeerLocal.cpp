#include "engine/core/PeerLocal.h"

namespace xCore {

namespace {
int g_currentPeer = 0;
bool g_severalPeers = false;
}

int CurrentPeer() { return g_currentPeer; }

void SetCurrentPeer(int peer) { g_currentPeer = peer < 0 ? 0 : peer; }

}  // namespace xCore

namespace xCore {

bool SeveralPeers() { return g_severalPeers; }

void SetSeveralPeers(bool several) { g_severalPeers = several; }

}  // namespace xCore
