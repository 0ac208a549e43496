// Two loopback peers play the flags level and run one stream of flag commands from both sides:
// a raise, a fear and an explore flag, an order of an impossible kind and a withdrawal. Both end
// with the same flags and treasuries.
#include <gtest/gtest.h>

#include "Game/Flags/FlagUserActions.h"
#include "Game/Flags/FlagsFixture.h"
#include "engine/core/Random.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/core/CRC.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

// Plays one level on two loopback peers and checks that flag commands leave both in the same
// state. SetUp mounts the sample data and fixes the synced random state before a scene is loaded.
// In each test the callback given to Run picks the sending peer with SetLocalPeer and issues
// commands at set quants. Run reports the first difference between the peers, and the results are
// then read inside With, once in each peer's scene.
class FlagLockStepTest : public FlagsTest::FlagsFixture {
protected:
    void SetUp() override {
        FlagsFixture::SetUp();
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        // The session is closed only if one is open; the second test opens it with Init.
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        FlagsFixture::TearDown();
    }
};

TEST_F(FlagLockStepTest, TwoPeersRunningOneStreamOfFlagCommandsEndAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/flags")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const Game::KingdomDescriptor red(eTag("red"), true);
    const auto report = peers.Run(200, 16, [&](int quant) {
        // The sender follows the quant's parity: the explore flag at 15 comes from peer 1, the
        // commands at 10, 12, 16 and 30 from peer 0.
        Loopback::SetLocalPeer(quant % 2);
        if (quant == 10) {
            // The 150 is the new prize, not an addition. Red's order on this entity already stands
            // at 100, so the raise costs 50.
            Game::Flags::ChangeOrderAction raise(150.0f, TestSupport::FindEntity(1), red);
            Game::ApplyUserAction(raise);
        }
        if (quant == 12) {
            Game::Flags::SetFearFlagAction fear(Vec3(0.0f, 0.0f, 0.0f), red);
            Game::ApplyUserAction(fear);
        }
        if (quant == 15) {
            Game::Flags::SetExploreFlagAction explore(Vec3(4.0f, 4.0f, 0.0f), red);
            Game::ApplyUserAction(explore);
        }
        if (quant == 16) {
            // Order kinds are 0 and 1, so 7 is refused and must cost nothing.
            Game::Flags::SetOrderFlagAction impossible(7, TestSupport::FindEntity(1), red);
            Game::ApplyUserAction(impossible);
        }
        if (quant == 30) {
            Game::Flags::RemoveOrderAction remove(TestSupport::FindEntity(1), red);
            Game::ApplyUserAction(remove);
        }
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        peers.With(peer, [&] {
            // From 500, the raise, the fear flag and the explore flag take 50 each, leaving 350.
            // The withdrawal at quant 30 gives nothing back.
            EXPECT_FLOAT_EQ(Gold("red"), 500.0f - 50.0f - 50.0f - 50.0f);
            ASSERT_NE(Game::Flags::FindFlag(TestSupport::FindEntity(1)), nullptr);
            // A withdrawn order leaves the flag on its target; a prize below zero means that red
            // has no order there.
            EXPECT_LT(Game::Flags::FindFlag(TestSupport::FindEntity(1))->GetPrize(Kingdom("red")), 0.0f);
        });
    }
}

TEST_F(FlagLockStepTest, ASenderThatDoesNotPlayTheKingdomIsRefusedOnEveryPeer) {
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/flags")));
    // The kingdoms are bound to the peers before any command is sent, because a command is judged
    // by its sender's kingdom and not just by the one it names.
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    float gold = 0.0f;
    peers.With(0, [&] { gold = Gold("red"); });
    const Game::KingdomDescriptor red(eTag("red"), true);
    const auto report = peers.Run(20, 16, [&](int quant) {
        if (quant == 5) {
            Loopback::SetLocalPeer(1);  // blue's peer spends red's money
            // Both commands name red but come from blue's peer. Were they accepted, red would lose
            // another 50 and its order of 100 would be gone.
            Game::Flags::SetExploreFlagAction explore(Vec3(2.0f, 2.0f, 0.0f), red);
            Game::ApplyUserAction(explore);
            Game::Flags::RemoveOrderAction remove(TestSupport::FindEntity(1), red);
            Game::ApplyUserAction(remove);
        }
        if (quant == 8) {
            // The local peer stays as last set, so without this line red's command would also go
            // out as blue's and be refused.
            Loopback::SetLocalPeer(0);  // red's own peer
            Game::Flags::SetExploreFlagAction explore(Vec3(-2.0f, 2.0f, 0.0f), red);
            Game::ApplyUserAction(explore);
        }
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        peers.With(peer, [&] {
            EXPECT_FLOAT_EQ(Gold("red"), gold - 50.0f) << "only red's own command paid";
            EXPECT_FLOAT_EQ(Game::Flags::FindFlag(TestSupport::FindEntity(1))->GetPrize(Kingdom("red")), 100.0f);
        });
    }
}

}  // namespace
