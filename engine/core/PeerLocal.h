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
#include <optional>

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
// While one lives the process plays a peer of its own, apart from every other: its own tables
// (ePeerLocal, made afresh for each such peer), receivers subscribed meanwhile belong to it, and it
// hears only them, none of the receivers that hear every peer. What is worked out there (a saved
// game read aside before the running one is closed for it) reaches nothing of the game the process
// plays. One inside another is the same peer.
class eSeparatePeer {
public:
    eSeparatePeer();
    ~eSeparatePeer();
    eSeparatePeer(const eSeparatePeer&) = delete;
    eSeparatePeer& operator=(const eSeparatePeer&) = delete;

private:
    int m_previousPeer;
};
// The separate peer's number (CurrentPeer while one lives): no peer of the harness.
constexpr int kSeparatePeer = -2;
// Whether a separate peer is current: receivers of every peer do not hear it.
bool SeparatePeer();
// Counts the separate peers made so far: a table of the last one is not the next one's.
unsigned SeparatePeerCount();

template <class T>
class ePeerLocal {
public:
    // The current peer's value, made on first use; references stay valid as other peers' values
    // are made.
    T& Get() {
        if (CurrentPeer() == kSeparatePeer) {
            if (!m_separate || m_separateCount != SeparatePeerCount()) {
                m_separate.emplace();
                m_separateCount = SeparatePeerCount();
            }
            return *m_separate;
        }
        const auto peer = static_cast<std::size_t>(CurrentPeer());
        while (m_values.size() <= peer) m_values.emplace_back();
        return m_values[peer];
    }

private:
    std::deque<T> m_values;
    std::optional<T> m_separate;
    unsigned m_separateCount = 0;
};

}  // namespace xCore
