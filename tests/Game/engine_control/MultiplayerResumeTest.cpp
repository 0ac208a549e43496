// A saved two-peer game comes back as the same game on both peers: two loopback peers play
// four_kings for kingdoms A and D, each saves the game into its own player's saves, each loads its
// own save while the multiplayer library runs, and the two worlds stay alike at every game second
// of five game minutes after the load.
#include <gtest/gtest.h>

#include <string>

#include "Game/SaveLoad/SaveLoadManager.h"
#include "Game/SceneExtenders/WithoutInfrequentQuantManager.h"
#include "FourKingsPeers.h"
#include "SampleGame.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

constexpr uint32_t kQuantMs = 16;
constexpr int kQuantaPerSecond = 1000 / kQuantMs;  // as often as the network compares worlds
constexpr int kQuantaBeforeSave = 30 * kQuantaPerSecond;
constexpr int kQuantaAfterLoad = 5 * 60 * 1000 / kQuantMs;

class MultiplayerResumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineControlTest::RegisterOnce();
        ASSERT_TRUE(EngineControlTest::MountSample()) << "TARVANE_SAMPLE_DATA is not set";
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        xIo::xRepository::Reset();
    }
    TestSupport::ScopedProfileFolder profile;
    // Plays the quanta, comparing the peers once a game second and after the last; the quant
    // where they first differed and what differed, or -1.
    static int Play(Loopback::ePeerScenes& peers, int quanta, std::string& detail) {
        for (int quant = 1; quant <= quanta; ++quant) {
            peers.Quant(kQuantMs);
            if (quant % kQuantaPerSecond != 0 && quant != quanta) continue;
            detail = peers.Difference();
            if (!detail.empty()) return quant;
        }
        return -1;
    }
};

TEST_F(MultiplayerResumeTest, ASaveOfATwoPeerGameLoadsOnBothPeersAndTheyStayInStep) {
    xRnd::Reset();
    xRnd::synced.SetState(20261215);
    EngineControlTest::StartLoopbackMultiplayer();
    const WorldModelTest::WithoutInfrequentQuantManager sharedUpdatesOff;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(EngineControlTest::LoadFourKingsForAAndD(peers));
    std::string detail;
    ASSERT_EQ(Play(peers, kQuantaBeforeSave, detail), -1) << detail;

    // Each peer keeps its saves in its own player's folder.
    Game::SaveLoad::SaveLoadManager saves[2];
    uint32_t savedAt = 0;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        saves[peer].SetProfileFolder("@/profiles/" + std::to_string(peer) + "/saves");
        bool saved = false;
        peers.With(peer, [&] {
            saved = saves[peer].Save("together", 2);
            savedAt = eQuantImpl::current;
        });
        ASSERT_TRUE(saved);
    }
    // Played on before the load, so the load has something to undo.
    ASSERT_EQ(Play(peers, kQuantaPerSecond, detail), -1) << detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        const auto save = saves[peer].FindByName("together", false);
        ASSERT_NE(save, saves[peer].end());
        bool loaded = false;
        uint32_t loadedAt = 0;
        peers.With(peer, [&] {
            loaded = saves[peer].Load(*save);
            loadedAt = eQuantImpl::current;
        });
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loadedAt, savedAt) << "the game goes on from the save";
    }
    EXPECT_EQ(peers.Difference(), "") << "the loaded worlds";
    EXPECT_EQ(Play(peers, kQuantaAfterLoad, detail), -1) << detail;
    // A load draws nothing anew (the units' timers keep their saved phases), so what shows the
    // game went on is each peer's clock, five game minutes on from the save.
    for (int peer = 0; peer < 2; ++peer) {
        uint32_t now = 0;
        peers.With(peer, [&] { now = eQuantImpl::current; });
        EXPECT_EQ(now, savedAt + uint32_t(kQuantaAfterLoad) * kQuantMs) << "peer " << peer;
    }
}

}  // namespace
