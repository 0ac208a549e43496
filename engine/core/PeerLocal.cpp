#include "engine/core/PeerLocal.h"

namespace xCore {

namespace {
int g_currentPeer = 0;
}

int CurrentPeer() { return g_currentPeer; }

void SetCurrentPeer(int peer) { g_currentPeer = peer < 0 ? 0 : peer; }

}  // namespace xCore
