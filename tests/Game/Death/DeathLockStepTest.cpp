// Two loopback peers play the sample level: one hero kills the other, whose death runs its phases,
// hands his money to his killer and ends in his kingdom's list of the dead, alike on both peers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Death/DeathFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/CRC.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/script/Console.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

using TestSupport::EntityAction;
using TestSupport::Issue;

// Entity m_value kills the target.
class Strike : public EntityAction {
public:
    string ClassName() const override { return "Strike"; }
    void Execute() override {
        Game::HurtNotify(Game::Death::NC_KILLED, TestSupport::FindEntity(m_value), 300.0f).Send(Target());
    }
};

// The target's death animation ends (the sample's machine has no death state).
class AnimationEnds : public EntityAction {
public:
    string ClassName() const override { return "AnimationEnds"; }
    void Execute() override {
        Game::Animation::WorkNotify("DEATH", Game::Animation::WorkNotify::PHASE_END).Send(Target());
    }
};

class DeathLockStepTest : public DeathTest::DeathFixture {
protected:
    void SetUp() override {
        DeathFixture::SetUp();
        Game::RegisterUserAction<Strike>("Strike", "Strike");
        Game::RegisterUserAction<AnimationEnds>("AnimationEnds", "AnimationEnds");
        ASSERT_TRUE(MountSample());
        xRnd::Reset();
        xRnd::synced.SetState(20261212);
    }
    void TearDown() override {
        for (const char* name : {"Strike", "AnimationEnds"}) Game::UnregisterUserAction(name);
        xRnd::Reset();
        DeathFixture::TearDown();
    }
};

TEST_F(DeathLockStepTest, TwoPeersSeeOneHeroDieAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(400, 16, [](int quant) {
        Loopback::SetLocalPeer(quant % 2);
        if (quant == 10) Issue<Strike>(3, 2);         // the hero of k1 kills the hero of k2
        if (quant == 40) Issue<AnimationEnds>(3, 0);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        xScene::eScene* scene = peers.Scene(peer);
        xEntity::eEntity* dead = scene->FindEntity(eEntityObjectId(3));
        ASSERT_NE(dead, nullptr);
        EXPECT_EQ(DeathOf(dead).GetPhase(), Game::UnitDeath::SOUL);
    }
    const std::string stored = peers.Store(0);
    EXPECT_NE(stored.find("{kingdom_dead_units"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{unit 0x0003}"), std::string::npos) << stored;
}

// The tunables of a resurrection and of the potions, set from one peer's console in the middle of
// the game, are refused there: both peers keep playing by the same values.
TEST_F(DeathLockStepTest, ResurrectionAndPotionTunablesSetOnOnePeerAreRefusedAndThePeersStayAlike) {
    const char* const names[] = {"zqResurrectCostCoefficient_1", "zqResurrectCostCoefficient_2", "zqUnitDeath_ResurrectHealth",
                                 "zqUnitDeath_ResurrectMana", "zqHealth_MinPercent", "zqMana_MinPercent"};
    std::vector<string> before;
    for (const char* name : names) {
        ASSERT_NE(xSet::Find(name), nullptr) << name;
        before.push_back(xSet::Find(name)->Text());
    }
    std::vector<string> lines;
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(400, 16, [&](int quant) {
        Loopback::SetLocalPeer(quant % 2);
        if (quant == 10) Issue<Strike>(3, 2);
        if (quant == 20) {
            Loopback::SetLocalPeer(0);
            xConsole::eCapture console;
            for (const char* name : names) xConsole::ExecString(std::string(name) + " 99");
            lines = console.Lines();
        }
        if (quant == 40) Issue<AnimationEnds>(3, 0);
    });
    Game::Multiplayer::Done();
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    ASSERT_EQ(lines.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(xSet::Find(names[i])->Text(), before[i]) << names[i];
        EXPECT_EQ(lines[i], std::string(names[i]) + ": refused in a multiplayer game (the peers keep " + before[i] + ")");
    }
}

}  // namespace
