#pragma once
// Game state the process holds once per peer. A real peer is a process of its own, so state the
// game keeps in process-wide tables (registries of ids handed out while a mission plays) is its
// own; the lock-step harness runs several peers in one process, so such a table is kept once per
// peer and the harness's peer switch chooses which one is the process's.
//
//     std::map<uint32_t, Keeper*>& Registry() {
//         static xCore::ePeerLocal<std::map<uint32_t, Keeper*>> registry;
//         return registry.Get();
//     }
#include <cstddef>
#include <deque>

namespace xCore {

// The peer whose game state is the process's: 0 in single play and outside the harness.
int CurrentPeer();
void SetCurrentPeer(int peer);
// Whether the harness runs several peers in this process now. While it does, a receiver of events
// belongs to the peer that was current when it subscribed and hears only what that peer sends
// (each real peer is a process that hears its own events); one subscribed before or after, as in
// single play, hears every peer.
bool SeveralPeers();
void SetSeveralPeers(bool several);
// Receivers subscribed while one lives hear every peer even while the harness runs several: a
// process-wide receiver made on first use (whichever peer is current then) that keeps per-peer
// state for each peer's events.
class eEveryPeerSubscriptions {
public:
    eEveryPeerSubscriptions();
    ~eEveryPeerSubscriptions();
    eEveryPeerSubscriptions(const eEveryPeerSubscriptions&) = delete;
    eEveryPeerSubscriptions& operator=(const eEveryPeerSubscriptions&) = delete;
};
// Whether a receiver subscribed now belongs to the current peer only.
bool SubscriptionsPerPeer();

template <class T>
class ePeerLocal {
public:
    // The current peer's value, made on first use; references stay valid as other peers' values
    // are made.
    T& Get() {
        const auto peer = static_cast<std::size_t>(CurrentPeer());
        while (m_values.size() <= peer) m_values.emplace_back();
        return m_values[peer];
    }

private:
    std::deque<T> m_values;
};

}  // namespace xCore
