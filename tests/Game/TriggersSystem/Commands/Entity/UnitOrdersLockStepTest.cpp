// Two loopback peers play the sample's orders mission: its trigger locks the red guard's health,
// fails to move the blue guards to a kingdom the mission lacks and sends the red guard at the blue
// ones, shuffling them with the synchronised generator - alike on both peers. The town's pocket
// mission draws an exit for each of its two heroes and asks for protection without protectors.
#include <gtest/gtest.h>

#include <algorithm>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/TriggersSystem/TriggersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class UnitOrdersLockStepTest : public TriggersTest::TriggersFixture {
protected:
    void SetUp() override {
        TriggersFixture::SetUp();
        // The town's castle opens the fog round it: its definition loads only with its visor known.
        Utility::RegisterEntityExtender<Game::FogVisor>();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
        xRnd::synced.SetState(20261213);
    }
};

TEST_F(UnitOrdersLockStepTest, TwoPeersRunningTheOrdersTriggerEndEqual) {
    const uint32_t before = xRnd::synced.Counter();
    xConsole::eCapture console;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:orders")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(5, 40);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_GT(peers.DrawCounter(0), before);
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        peers.With(peer, [&] {
            const xEntity::eEntity* red = xScene::eScene::the->FindEntity(eEntityObjectId(1));
            ASSERT_NE(red, nullptr);
            EXPECT_TRUE(Game::FindExtender<Game::Health>(red)->LocalLock());
        });
    }
    const std::vector<string> lines = console.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Health locked to entity{name = 'hero_warrior', id = '1'}"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Script command change fraction by tag can not find kingdom <nowhere>. Please check trigger params"),
              2);
}

TEST_F(UnitOrdersLockStepTest, TwoPeersRunningThePocketTriggerEndEqual) {
    const uint32_t before = xRnd::synced.Counter();
    xConsole::eCapture console;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/town:pocket")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(5, 40);
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_GE(peers.DrawCounter(0), before + 2);
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    const std::vector<string> lines = console.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Can not execute sc_protect_tag script command. Protector_tag is empty!"), 2);
}

}  // namespace
