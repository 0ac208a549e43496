// Two loopback peers of the sample's party mission: a user action makes k1's two heroes a party,
// another sends the leader across the map; after 20 s of marching (the soldier guarding, sped up
// and slowed down) both peers' scenes are byte-identical with equal draw counters.
#include <gtest/gtest.h>

#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/Random.h"
#include "engine/entity/World.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "engine/net/UserActionFactory.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/scene/Location.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
using TestSupport::EntityAction;

// Makes the action's entity and the next one a party of k1, in that rank order.
class MakeParty : public EntityAction {
public:
    string ClassName() const override { return "MakeParty"; }
    void Execute() override {
        Game::AI::PartsObserver* parts = Game::AI::PartsObserver::Get();
        xEntity::eEntity* leader = Target();
        xEntity::eEntity* soldier = TestSupport::FindEntity(m_id + 1);
        if (!parts || !leader || !soldier) return;
        Game::AI::PartyData members;
        members.AddMember(leader, 0);
        members.AddMember(soldier, 1);
        parts->CreateParty(Game::KingdomDescriptor(eTag("k1")), members);
    }
};

// Sends the action's entity walking to (value, value).
class SendAway : public EntityAction {
public:
    string ClassName() const override { return "SendAway"; }
    void Execute() override {
        Game::AI::eIMover* mover = Game::AI::FindMover(Target());
        if (!mover) return;
        const int handle = mover->CreatePathHandle();
        mover->SetPathDestination(handle, Vec2(static_cast<float>(m_value), static_cast<float>(m_value)));
        mover->FindPath(handle);
        mover->Move(handle);
    }
};

class PartyLockStepTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        KingdomsTest::MissionFixture::SetUp();
        xPather::eProfiles::Get().Reset();
        xPather::RegisterPather();
        ASSERT_TRUE(MountSample());
        Game::RegisterUserAction<MakeParty>("MakeParty", "MakeParty");
        Game::RegisterUserAction<SendAway>("SendAway", "SendAway");
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        Game::UnregisterUserAction("MakeParty");
        Game::UnregisterUserAction("SendAway");
        xPather::eProfiles::Get().Reset();
        KingdomsTest::MissionFixture::TearDown();
    }
    static void Actions(int quant) {
        if (quant == 0) {
            Loopback::SetLocalPeer(0);
            TestSupport::Issue<MakeParty>(2, 0);
        } else if (quant == 60) {
            Loopback::SetLocalPeer(1);
            TestSupport::Issue<SendAway>(2, 8);
        }
    }
};

TEST_F(PartyLockStepTest, APartyMarchingTwentySecondsEndsTheSameOnTwoPeers) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample:party")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    const auto report = peers.Run(1250, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    EXPECT_NE(peers.Store(0).find("{party_id 0}"), std::string::npos) << "the party was made";
}

}  // namespace
