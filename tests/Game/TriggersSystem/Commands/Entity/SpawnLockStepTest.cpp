// Two loopback peers play the sample's "spawn_peers" mission: its trigger spawns a warrior in a
// zone drawn from the synchronised generator and casts a spell on a zone drawn the same way, as
// the first human kingdom - alike on both peers, with equal scenes and equal draws.
#include <gtest/gtest.h>

#include "Game/TriggersSystem/TriggersFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class SpawnLockStepTest : public TriggersTest::TriggersFixture {
protected:
    void SetUp() override {
        TriggersFixture::SetUp();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        xRnd::synced.SetState(20261214);
    }
};

TEST_F(SpawnLockStepTest, TwoPeersDrawTheSameZonesAndEndEqual) {
    const uint32_t before = xRnd::synced.Counter();
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample:spawn_peers")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(5, 40);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_GE(peers.DrawCounter(0), before + 2) << "a zone for the spawn, a zone for the cast";
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    Vec3 at[2];
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        peers.With(peer, [&] {
            std::vector<xEntity::eEntity*> drawn;
            for (xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag("drawn")))
                if (entity && !entity->Deleted()) drawn.push_back(entity);
            ASSERT_EQ(drawn.size(), 1u);
            at[peer] = drawn[0]->Position();
        });
    }
    EXPECT_EQ(at[0], at[1]);
}

}  // namespace
