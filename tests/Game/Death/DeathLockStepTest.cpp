// Two loopback peers play the sample level: one hero kills the other, whose death runs its phases,
// hands his money to his killer and ends in his kingdom's list of the dead, alike on both peers.
#include <gtest/gtest.h>

#include "Game/Death/DeathFixture.h"
#include "Game/Units/Unit.h"
#include "engine/core/Random.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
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

}  // namespace
