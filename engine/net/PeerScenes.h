#pragma once
// The lock-step harness: every loopback peer owns a scene - its world of entities, its scene
// extenders, its game clock - its synchronised generator (Loopback.h) and its process-wide game
// tables (xCore::ePeerLocal). The peer switch makes a peer's scene the process's (eScene::the, the
// current world, eQuantImpl, xScene::state, xCore::CurrentPeer), so an action executed for a peer,
// and a quant run for it, touch that peer's state only.
//
//     Game::Multiplayer::Loopback::ePeerScenes peers(2);
//     peers.Load(xScene::eLocation("single_missions/sample"));
//     auto report = peers.Run(200, 16, [&](int quant) { if (quant % 10 == 0) ApplyUserAction(...); });
//     EXPECT_EQ(report.firstDifference, -1) << report.detail;
//
// A receiver of events that subscribes while the harness lives belongs to the peer current then
// (a scene's extenders to the peer that loads it) and hears only that peer's events, as a real
// peer's process hears its own; one that subscribed before (a test's witness, the interface) hears
// every peer.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xScene {
class eLocation;
class eScene;
}  // namespace xScene

namespace Game::Multiplayer::Loopback {

class ePeerScenes {
public:
    struct eReport {
        int firstDifference = -1;  // the first quant after which the peers differed (-1: never)
        std::string detail;        // what differed: the draw counters, or the first differing line
    };

    // Loopback::SetPeers(peers) from xRnd::synced as it is, and the peer switch installed. Peer 0
    // keeps the process's present scene (if any); the others start without one, at game time 0.
    explicit ePeerScenes(int peers);
    // Closes every peer's scene and returns the loopback to single play.
    ~ePeerScenes();
    ePeerScenes(const ePeerScenes&) = delete;
    ePeerScenes& operator=(const ePeerScenes&) = delete;

    int Peers() const { return static_cast<int>(m_states.size()); }
    // Each peer loads the location into its own scene, starting at game time 0 as over the network;
    // false when a peer's load failed.
    bool Load(const xScene::eLocation& location);
    xScene::eScene* Scene(int peer);

    // One step of the game: the queued user actions run on every peer (Multiplayer::Update), then
    // each peer's scene quant of `ms`, peer 0 first. The local peer is current again afterwards.
    void Quant(uint32_t ms);
    // The peer's scene as stored: its map file, then its mission file.
    std::string Store(int peer);
    // The peer's synchronised generator: draws made and state.
    uint32_t DrawCounter(int peer);
    uint32_t GeneratorState(int peer);

    // Compares every peer with peer 0: draw counters, and the stores without what is each peer's
    // own (Network::SharedWorld); the detail names the first difference ("" when equal).
    std::string Difference();
    // A cheap fingerprint of the peer's world, for a check at every quant where writing the whole
    // world is too slow: its game clock, its synchronised generator (draws and state) and, in
    // order, each shared entity's id, type, deletion and position (a local entity is the peer's
    // own). Worlds with different fingerprints differ; alike ones may still differ in what only
    // the store holds.
    uint32_t Digest(int peer);
    // Compares every peer's fingerprint with peer 0's; names the first peer that differs ("" when
    // alike).
    std::string DigestDifference();
    // Runs `quanta` steps of `ms`, calling `beforeQuant(quant)` (from 0, with the local peer current)
    // before each, and compares the peers after each; stops at the first difference.
    eReport Run(int quanta, uint32_t ms, const std::function<void(int quant)>& beforeQuant = {});

    // Runs `work` with the peer's state as the process's, then the local peer's again (a question
    // to one peer's scene, or what only that peer does).
    void With(int peer, const std::function<void()>& work);

private:
    struct eState;
    void Switch(int peer);

    std::vector<std::unique_ptr<eState>> m_states;
    int m_loaded = -1;  // the peer whose state is the process's now
};

}  // namespace Game::Multiplayer::Loopback
