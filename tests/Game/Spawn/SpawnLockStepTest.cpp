// Two loopback peers play the town's lair from one seed, its tavern also releasing crowds of
// heroes: every draw of the waves, the crowd sizes, delays and members is the same on both, so
// the peers stay equal quant for quant and end with the same units.
#include <gtest/gtest.h>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class SpawnLockStepTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        Game::RegisterSpawn();
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        xRnd::Reset();
        UnitFixture::TearDown();
    }
    static int Heroes() {
        int heroes = 0;
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            heroes += entity && !entity->Deleted() && entity->RawId() == xEntity::xRaw::eId("hero_warrior");
        return heroes;
    }
};

TEST_F(SpawnLockStepTest, TwoPeersWithALairAndACrowdSpawnerEndEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:lair")));
    for (int peer = 0; peer < 2; ++peer)
        peers.With(peer, [] {
            xScene::eScene::the->GameMode(true);
            xEntity::eEntity* tavern = xScene::eScene::the->FindEntity(eEntityObjectId(2));
            ASSERT_NE(tavern, nullptr);
            auto* crowd = dynamic_cast<Game::EntitySpawner*>(tavern->ExtenderCreate(Game::EntitySpawner::NAME));
            ASSERT_NE(crowd, nullptr);
            crowd->AddCrowdMember("hero_warrior");
            crowd->SetCount(1, 3);
            crowd->SetCrowdPeriod(1.0f, 2.0f);
            crowd->SetInCrowdPeriod(0.2f, 0.8f);
            crowd->SetSpawnLimit(6);
        });
    const uint32_t draws = peers.DrawCounter(0);
    const auto report = peers.Run(500, 16);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_GT(peers.DrawCounter(0), draws + 10) << "the spawners drew from the synchronised generator";
    int heroes[2] = {0, 0};
    for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { heroes[peer] = Heroes(); });
    EXPECT_EQ(heroes[0], heroes[1]);
    EXPECT_GT(heroes[0], 6) << "the lair's four and crowds";
}

}  // namespace
