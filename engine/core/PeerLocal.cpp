/*
 * Tracks which peer is current and whether new subscriptions belong to it alone. Scope objects
 * raise a count and lower it again, so they can nest.
 */
#include "engine/core/PeerLocal.h"

namespace xCore {

namespace {
int g_currentPeer = 0;
bool g_severalPeers = false;
int g_everyPeerScopes = 0;
int g_separateScopes = 0;
unsigned g_separatePeers = 0;
}

int CurrentPeer() { return g_currentPeer; }

// Negative numbers become 0, so kSeparatePeer is set only by eSeparatePeer.
void SetCurrentPeer(int peer) { g_currentPeer = peer < 0 ? 0 : peer; }


bool SeveralPeers() { return g_severalPeers; }

void SetSeveralPeers(bool several) { g_severalPeers = several; }

eEveryPeerSubscriptions::eEveryPeerSubscriptions() { ++g_everyPeerScopes; }

eEveryPeerSubscriptions::~eEveryPeerSubscriptions() { --g_everyPeerScopes; }

bool SubscriptionsPerPeer() { return (g_severalPeers || g_separateScopes > 0) && g_everyPeerScopes == 0; }

eSeparatePeer::eSeparatePeer() : m_previousPeer(g_currentPeer) {
    // Only the outermost scope counts a new peer; nested ones therefore share its ePeerLocal
    // tables.
    if (g_separateScopes++ == 0) ++g_separatePeers;
    g_currentPeer = kSeparatePeer;
}

eSeparatePeer::~eSeparatePeer() {
    --g_separateScopes;
    g_currentPeer = m_previousPeer;
}

bool SeparatePeer() { return g_separateScopes > 0; }

unsigned SeparatePeerCount() { return g_separatePeers; }

}  // namespace xCore
