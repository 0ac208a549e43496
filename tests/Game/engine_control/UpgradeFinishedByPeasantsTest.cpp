// A bought upgrade is finished by the town's peasants: the sample town's castle keeps two peasants,
// and the tavern, put under construction by its upgrade with 50 health to gain, is mended by them
// to its new maximum and announced finished, alike on two lock-step peers.
#include <gtest/gtest.h>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/EntityTrading/Management/ProductionEntity.h"
#include "Game/EntityTrading/Management/ProductionUserActions.h"
#include "SampleGame.h"
#include "engine/core/Random.h"
#include "engine/io/Repository.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

constexpr int TOWN_TAVERN = 2;
// Three game minutes of 100 ms quanta: the peasants come out 15 s after the start, walk to the
// tavern and mend its 50 health at 1 a second each.
constexpr int kQuanta = 1800;

class UpgradeFinishedByPeasantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineControlTest::RegisterOnce();
        ASSERT_TRUE(EngineControlTest::MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        xRnd::Reset();
        xRnd::synced.SetState(20261215);
    }
    void TearDown() override {
        Loopback::SetLocalPeer(0);
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        xIo::xRepository::Reset();
    }
    TestSupport::ScopedProfileFolder profile;
};

TEST_F(UpgradeFinishedByPeasantsTest, TheTavernsUpgradeIsMendedWholeAndFinished) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:trade")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto tavern = [] { return Game::ProductionEntityOfId(TOWN_TAVERN); };
    const auto finished = [&] {
        const Game::Upgrades* upgrades = Game::Upgrades::FromEntity(tavern());
        const Game::Building* building = Game::Building::FromEntity(tavern());
        return upgrades && building && upgrades->GetCurrentUpgrade() == 1 && upgrades->IsUpgradeFinished() && building->IsWhole();
    };
    int upgradingAt = -1, finishedAt = -1;
    const auto report = peers.Run(kQuanta, 100, [&](int quant) {
        if (quant == 1) {
            Loopback::SetLocalPeer(1);
            peers.With(1, [&] {
                Game::Ui::MakeUpgradeAction upgrade(tavern());
                Game::ApplyUserAction(upgrade);
            });
        }
        peers.With(0, [&] {
            const Game::Building* building = Game::Building::FromEntity(tavern());
            if (upgradingAt < 0 && building && building->IsUpgrading()) upgradingAt = quant;
            if (upgradingAt >= 0 && finishedAt < 0 && finished()) finishedAt = quant;
        });
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    ASSERT_GE(upgradingAt, 0) << "the upgrade started";
    EXPECT_GE(finishedAt, 0) << "the upgrade never finished";
    for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { EXPECT_TRUE(finished()) << peer; });
}

}  // namespace
