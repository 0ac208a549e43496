// Two loopback peers of the walking level, twenty walkers sent across the wall by one user
// action and some stopped by another: the peers stay byte-identical with equal draw counters.
#include <gtest/gtest.h>

#include "Game/AI/Chassis/WalkFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Spawn.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using TestSupport::EntityAction;

constexpr int WALKERS = 20;

// Spawns the twenty walkers west of the wall and sends each to its own point east of it.
class SendWalkers : public EntityAction {
public:
    string ClassName() const override { return "SendWalkers"; }
    void Execute() override {
        for (int i = 0; i < WALKERS; ++i) {
            const Vec3 at(4.0f + 2.0f * static_cast<float>(i % 5), 14.0f + 2.5f * static_cast<float>(i / 5), 0.0f);
            xEntity::eEntity* walker =
                xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).World(&xScene::eScene::the->World()).Position(at);
            Game::AI::eIMover* mover = Game::AI::FindMover(walker);
            if (!mover) continue;
            const int handle = mover->CreatePathHandle();
            mover->SetPathDestination(handle, Vec2(44.0f + static_cast<float>(i % 4), 20.0f + static_cast<float>(i)));
            mover->FindPath(handle);
            mover->Move(handle);
        }
    }
};

// Stops the walker of the action's id.
class StopWalker : public EntityAction {
public:
    string ClassName() const override { return "StopWalker"; }
    void Execute() override {
        if (Game::AI::eIMover* mover = Game::AI::FindMover(Target())) mover->MoveStop(0);
    }
};

class WalkLockStepTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        KingdomsTest::MissionFixture::SetUp();
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        ASSERT_TRUE(MountSample());
        Game::RegisterUserAction<SendWalkers>("SendWalkers", "SendWalkers");
        Game::RegisterUserAction<StopWalker>("StopWalker", "StopWalker");
        xRnd::synced.SetState(20240601);
    }
    void TearDown() override {
        Game::UnregisterUserAction("SendWalkers");
        Game::UnregisterUserAction("StopWalker");
        xPather::eProfiles::Get().Reset();
        KingdomsTest::MissionFixture::TearDown();
    }
    static void Actions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<SendWalkers>(0, 0);
        } else if (quant == 400 || quant == 500) {
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<StopWalker>(quant == 400 ? 20 : 25, 0);
        }
    }
};

TEST_F(WalkLockStepTest, TwoPeersWalkingTwentyUnitsAgree) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/walk:hero")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(900, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    // The walkers went on their way in both scenes.
    int moved = 0;
    for (xEntity::eEntity* entity : peers.Scene(0)->Entities())
        if (entity && Game::AI::FindMover(entity) && entity->Position().x > 14.0f) ++moved;
    EXPECT_GT(moved, WALKERS / 2);
}

}  // namespace
