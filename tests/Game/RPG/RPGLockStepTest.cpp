// Two loopback peers load the sample level from one seed: its heroes draw their class offsets on
// spawn from each peer's synchronised generator, alike on both; a saved hero draws nothing again.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Game/EntityExtenders/UnitFixture.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/RPGParamsDB.h"
#include "engine/core/Random.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class RPGLockStepTest : public WorldModelTest::UnitFixture {
protected:
    void SetUp() override {
        UnitFixture::SetUp();
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        xRnd::synced.SetState(20261213);
    }
    void TearDown() override {
        xRnd::Reset();
        UnitFixture::TearDown();
    }
    // The class offsets of the sample's two heroes (ids 2 and 3) on a peer.
    static std::vector<std::array<float, 4>> Offsets(Loopback::ePeerScenes& peers, int peer) {
        std::vector<std::array<float, 4>> offsets;
        peers.With(peer, [&] {
            for (unsigned id : {2u, 3u}) {
                const Game::RPGModule* module = Game::RPGModule::Find(peers.Scene(peer)->FindEntity(eEntityObjectId(id)));
                if (!module) continue;
                const Game::EffectorParams& x = module->GetClassRandomization();
                offsets.push_back({x.GetStrength(), x.GetAgility(), x.GetIntellect(), x.GetStamina()});
            }
        });
        return offsets;
    }
};

TEST_F(RPGLockStepTest, TwoPeersFromOneSeedGiveTheHeroesEqualOffsets) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(20, 16);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;

    const auto first = Offsets(peers, 0);
    ASSERT_EQ(first.size(), 2u) << "both heroes carry the module";
    EXPECT_EQ(Offsets(peers, 1), first);
    EXPECT_GE(peers.DrawCounter(0), 8u) << "four draws for each hero";
    EXPECT_EQ(peers.DrawCounter(1), peers.DrawCounter(0));
    const std::string stored = peers.Store(0);
    EXPECT_NE(stored.find("unitclassrandomization"), std::string::npos);
}

}  // namespace
