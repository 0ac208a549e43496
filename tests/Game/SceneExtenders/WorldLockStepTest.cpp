// Two loopback peers play the sample level with the world model: levels gained by experience
// (their effects spawned on both), fades and deletions ordered by user actions, the days and the
// mana regained every quant stay the same on both peers from one seed. The level holds kingdoms,
// whose treasuries take ids in the game's keeper registry: each peer has its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Game/EntityExtenders/EntityUtilities.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Level.h"
#include "Game/EntityExtenders/Mana.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/io/Repository.h"
#include "engine/net/UserActionFactory.h"
#include "support/EntityUserAction.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

using TestSupport::EntityAction;
using TestSupport::Issue;

class GainExperience : public EntityAction {
public:
    string ClassName() const override { return "GainExperience"; }
    void Execute() override {
        if (Game::Level* level = Game::FindExtender<Game::Level>(Target())) level->AddExperience(static_cast<float>(m_value));
    }
};

class SpendMana : public EntityAction {
public:
    string ClassName() const override { return "SpendMana"; }
    void Execute() override {
        if (Game::Mana* mana = Game::Mana::Find(Target())) mana->SetValue(mana->GetValue() - static_cast<float>(m_value));
    }
};

class FadeOut : public EntityAction {
public:
    string ClassName() const override { return "FadeOut"; }
    void Execute() override { Game::SoftDeleter::ScheduleDelete(Target(), static_cast<float>(m_value)); }
};

class Remove : public EntityAction {
public:
    string ClassName() const override { return "Remove"; }
    void Execute() override { Game::DeleteEntity(Target()); }
};

class WorldLockStepTest : public WorldModelTest::WorldManagersFixture {
protected:
    void SetUp() override {
        WorldManagersFixture::SetUp();
        ASSERT_TRUE(MountSample());
        Game::RegisterUserAction<GainExperience>("GainExperience", "GainExperience");
        Game::RegisterUserAction<SpendMana>("SpendMana", "SpendMana");
        Game::RegisterUserAction<FadeOut>("FadeOut", "FadeOut");
        Game::RegisterUserAction<Remove>("Remove", "Remove");
        xRnd::Reset();
        xRnd::synced.SetState(20240601);
    }
    void TearDown() override {
        for (const char* name : {"GainExperience", "SpendMana", "FadeOut", "Remove"}) Game::UnregisterUserAction(name);
        xRnd::Reset();
        WorldManagersFixture::TearDown();
    }
};

TEST_F(WorldLockStepTest, TwoPeersGainLevelsFadeAndCountDaysAlike) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(1600, 16, [](int quant) {
        Loopback::SetLocalPeer(quant % 2);
        switch (quant) {
            case 10: Issue<GainExperience>(2, 300); break;   // level 3, its effect on the head
            case 20: Issue<SpendMana>(3, 60); break;
            case 30: Issue<FadeOut>(3, 2); break;            // gone two seconds later
            case 40: Issue<GainExperience>(2, 5000); break;  // the highest level
            case 50: Issue<Remove>(4, 0); break;             // the tavern's sign
            default: break;
        }
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        const xScene::eScene* scene = peers.Scene(peer);
        EXPECT_EQ(scene->FindEntity(eEntityObjectId(3)), nullptr) << "faded out";
        EXPECT_EQ(scene->FindEntity(eEntityObjectId(4)), nullptr) << "removed";
    }
    const std::string stored = peers.Store(0);
    EXPECT_NE(stored.find("{currentlevel 10}"), std::string::npos) << stored;
    EXPECT_NE(stored.find("{days_count 2}"), std::string::npos) << "25.6 s of play: the second day";
}

}  // namespace
