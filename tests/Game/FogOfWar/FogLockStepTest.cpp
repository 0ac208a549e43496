// The fog on two peers of one game: the logical maps open alike on every peer.
#include <gtest/gtest.h>

#include "FogFixture.h"
#include "Game/FogOfWar/AutofogZones.h"
#include "Game/FogOfWar/OpenFogOfWarUserAction.h"
#include "engine/core/Random.h"
#include "engine/io/MemoryStream.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Registers the fog and mounts the sample but opens no scene: the kingdoms and zones come from the
// mission that each test loads on its peers.
class FogLockStepTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Game::RegisterFogOfWar();
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        // A fixed state after the reset gives every test the same synced random numbers to start
        // from.
        xRnd::synced.SetState(20240601);
    }
    void TearDown() override {
        // Not every test starts a session itself, so it is ended only if there is one, and before
        // the base fixture is taken down.
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        MissionFixture::TearDown();
    }
    static void StartMultiplayer() { Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr); }
    // The peer's fog file, with the peer current.
    static std::string FogOf(int peer) {
        // The kingdoms and their maps are those of the local peer, so the peer is switched for the
        // write and then set back to 0 for the code that follows.
        Loopback::SetLocalPeer(peer);
        xIo::eMemoryStream stream;
        Game::FogOfWar::WriteFogmaps(stream);
        Loopback::SetLocalPeer(0);
        return stream.Take();
    }
    static bool Fogged(int peer, const char* kingdom, const Vec3& point) {
        Loopback::SetLocalPeer(peer);
        const bool fogged = Kingdoms().FindKingdomByName(kingdom)->GetFogmap().IsFogged(point);
        Loopback::SetLocalPeer(0);
        return fogged;
    }
};

TEST_F(FogLockStepTest, TwoPeersOpenTheSameZonesAndEndWithEqualMaps) {
    TestSupport::ScopedProfileFolder profile;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/fog")));
    // Each peer has its own scene, so the game mode is set once per peer.
    for (int peer = 0; peer < 2; ++peer) {
        Loopback::SetLocalPeer(peer);
        xScene::eScene::the->GameMode(true);
    }
    Loopback::SetLocalPeer(0);
    const auto report = peers.Run(20, 16);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(FogOf(0), FogOf(1));
    // Equal maps alone could mean that nothing opened, so a point that must be open and one that
    // must stay fogged are checked on both peers.
    for (int peer = 0; peer < 2; ++peer) {
        EXPECT_FALSE(Fogged(peer, "red", {52.0f, 16.0f, 0.0f})) << "the chained zone east, peer " << peer;
        EXPECT_TRUE(Fogged(peer, "green", {52.0f, 16.0f, 0.0f})) << peer;
    }
}

TEST_F(FogLockStepTest, AnOpeningForAKingdomTheSenderDoesNotPlayIsRefusedOnEveryPeer) {
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    StartMultiplayer();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/fog")));
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "green");
    const auto report = peers.Run(10, 16, [&](int quant) {
        // Acts once, in quant 3 of a run of 10, which leaves quants for the actions to reach both
        // peers.
        if (quant != 3) return;
        Loopback::SetLocalPeer(1);
        Game::OpenFogOfWarUserAction own(eTag("middle"), Kingdoms().FindKingdomByName("green")->GetDescriptor());
        Game::ApplyUserAction(own);
        // Peer 1 plays green, so its action for green must work, while this one for red must open
        // nothing on either peer, its sender included.
        Game::OpenFogOfWarUserAction foreign(eTag("east"), Kingdoms().FindKingdomByName("red")->GetDescriptor());
        Game::ApplyUserAction(foreign);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(FogOf(0), FogOf(1));
    for (int peer = 0; peer < 2; ++peer) {
        EXPECT_FALSE(Fogged(peer, "green", {34.0f, 16.0f, 0.0f})) << peer;
        EXPECT_TRUE(Fogged(peer, "red", {52.0f, 16.0f, 0.0f})) << peer;
    }
}

}  // namespace
