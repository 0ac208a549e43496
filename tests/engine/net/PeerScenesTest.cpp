// The lock-step harness: two loopback peers, each with its own scene of the sample level, run the
// same user actions from one seed and stay byte-identical with equal draw counters; an action that
// draws from the local generator is caught on the quant the peers part, by the store and by the
// cheap fingerprint alike. Each peer hears its own events and starts its mission at game time 0.
#include "engine/net/PeerScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/PeerLocal.h"
#include "engine/core/QuantClock.h"
#include "engine/core/Random.h"
#include "engine/entity/Animations.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/entity/World.h"
#include "engine/geometry/VirtualFunction.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/UserActionFactory.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/EntityUserAction.h"
#include "support/GameBlockStandIns.h"
#include "support/SampleData.h"
#include "engine/net/SampleScenes.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

using TestSupport::EntityAction;
using TestSupport::Issue;

// Moves an entity by a draw of the synchronised generator.
class Wander : public EntityAction {
public:
    string ClassName() const override { return "Wander"; }
    void Execute() override {
        if (xEntity::eEntity* e = Target()) {
            const Vec3 p = e->Position() + Vec3(static_cast<float>(xRnd::synced.Rand(5)) - 2.0f, m_value * 0.25f, 0);
            e->SetPlacement(&p, nullptr);
        }
    }
};

// Moves an entity to a random point of the zone "market".
class GoToMarket : public EntityAction {
public:
    string ClassName() const override { return "GoToMarket"; }
    void Execute() override {
        xEntity::eEntity* e = Target();
        const xHelper::eZone* market = xHelper::eMissionZones::Get()->Find(eTag("market"));
        Vec2 p;
        if (e && market && xGeometry::virtual_random_inside_point(*market->Area(), p)) {
            const Vec3 at(p, 0.0f);
            e->SetPlacement(&at, nullptr);
        }
    }
};

class Recruit : public EntityAction {
public:
    string ClassName() const override { return "Recruit"; }
    void Execute() override {
        xEntity::eSpawn(xEntity::xRaw::eId("hero_warrior")).Position({static_cast<float>(m_value), 40, 0}).Entity();
    }
};

class Dismiss : public EntityAction {
public:
    string ClassName() const override { return "Dismiss"; }
    void Execute() override { xEntity::Delete(Target()); }
};

class Attack : public EntityAction {
public:
    string ClassName() const override { return "Attack"; }
    void Execute() override {
        if (xEntity::eEntity* e = Target()) {
            xEntity::Animations(e)->Start(eTag("attack"), xBone::ANM_START);
            xEntity::Tagged(e, eTag("fighting"), true);
        }
    }
};

// The fault: a draw of the local generator decides where the entity goes.
class Stray : public EntityAction {
public:
    string ClassName() const override { return "Stray"; }
    void Execute() override {
        if (xEntity::eEntity* e = Target()) {
            const Vec3 p = e->Position() + Vec3(static_cast<float>(xRnd::std.Rand(100)), 0, 0);
            e->SetPlacement(&p, nullptr);
        }
    }
};

// Writes down the peer current at each event it hears.
class PeerEar : public eEventable {
public:
    static constexpr int EV_SOUND = 990417;
    PeerEar() { SetHandler(EV_SOUND, true); }
    void HandleEvent(const eEvent&) override { heard.push_back(xCore::CurrentPeer()); }
    std::vector<int> heard;
};

class PeerScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(NetTest::StartSampleScenes());
        Game::RegisterUserAction<Wander>("Wander", "Wander");
        Game::RegisterUserAction<GoToMarket>("GoToMarket", "GoToMarket");
        Game::RegisterUserAction<Recruit>("Recruit", "Recruit");
        Game::RegisterUserAction<Dismiss>("Dismiss", "Dismiss");
        Game::RegisterUserAction<Attack>("Attack", "Attack");
        Game::RegisterUserAction<Stray>("Stray", "Stray");
        xRnd::synced.SetState(20240601);  // the one seed
    }
    void TearDown() override {
        for (const char* name : {"Wander", "GoToMarket", "Recruit", "Dismiss", "Attack", "Stray"})
            Game::UnregisterUserAction(name);
        NetTest::EndSampleScenes();
    }
    // The twenty actions, one every ten quanta, issued in turn by peer 0 and peer 1.
    static void Actions(int quant) {
        if (quant % 10 != 0 || quant >= 200) return;
        const int n = quant / 10;
        Loopback::SetLocalPeer(n % 2);
        switch (n % 6) {
            case 0: Issue<Wander>(2, n); break;
            case 1: Issue<GoToMarket>(3, 0); break;
            case 2: Issue<Recruit>(0, 10 + n); break;
            case 3: Issue<Attack>(2, 0); break;
            case 4: Issue<Wander>(3, -n); break;
            case 5: Issue<Dismiss>(n < 12 ? 16 : 15, 0); break;
        }
    }
};

TEST_F(PeerScenesTest, TwoPeersRunTheSameActionsFromOneSeedAndStayEqual) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    ASSERT_NE(peers.Scene(0), peers.Scene(1));
    EXPECT_EQ(peers.Difference(), "");

    const auto report = peers.Run(200, 16, &Actions);
    EXPECT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_EQ(Loopback::Wire().size(), 20u);
    EXPECT_EQ(peers.Store(0), peers.Store(1));
    EXPECT_EQ(peers.DrawCounter(0), peers.DrawCounter(1));
    EXPECT_GT(peers.DrawCounter(0), 0u) << "the actions drew from the synchronised generator";
    // Each peer's scene moved on its own clock: 200 quanta of 16 ms.
    EXPECT_EQ(peers.Scene(0)->Quants(), 200u);
    EXPECT_EQ(peers.Scene(1)->Quants(), 200u);
    // Three recruits (ids 15, 16 and 17: the first free ones after the tavern's ten pieces) stand in
    // both scenes, two of them dismissed again (16 at the 12th action, 15 at the 18th): the level's
    // five, the ten pieces and one recruit.
    EXPECT_EQ(peers.Scene(0)->EntityCount(), 16);
    EXPECT_EQ(peers.Scene(1)->EntityCount(), 16);
}

TEST_F(PeerScenesTest, ALocalDrawInAnActionIsCaughtOnTheQuantThePeersPart) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    const auto report = peers.Run(200, 16, [](int quant) {
        Actions(quant);
        if (quant == 37) Issue<Stray>(3, 0);
    });
    EXPECT_EQ(report.firstDifference, 37);
    EXPECT_NE(report.detail.find("peer 1 differs from peer 0 at line"), std::string::npos) << report.detail;
    EXPECT_NE(report.detail.find("{position"), std::string::npos) << report.detail;
}

TEST_F(PeerScenesTest, TheFingerprintCatchesTheLocalDrawOnTheSameQuant) {
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    EXPECT_EQ(peers.DigestDifference(), "");
    int parted = -1;
    for (int quant = 0; quant < 200 && parted < 0; ++quant) {
        Actions(quant);
        if (quant == 37) Issue<Stray>(3, 0);
        peers.Quant(16);
        if (!peers.DigestDifference().empty()) parted = quant;
    }
    EXPECT_EQ(parted, 37);
}

// A receiver that subscribes while a peer is current is that peer's, as in a process of its own:
// a scene's observers hear nothing of the other peer's world. One that subscribed before the
// harness (a test's witness, the interface) hears both.
TEST_F(PeerScenesTest, EachPeersReceiversHearOnlyItsOwnEvents) {
    PeerEar everyPeer;
    std::vector<int> ownHeard[2], madeForEveryPeerHeard;
    {
        Loopback::ePeerScenes peers(2);
        std::unique_ptr<PeerEar> own[2];
        for (int peer = 0; peer < 2; ++peer) peers.With(peer, [&] { own[peer] = std::make_unique<PeerEar>(); });
        // A process-wide receiver made on first use, while peer 1 happens to be current.
        std::unique_ptr<PeerEar> madeForEveryPeer;
        peers.With(1, [&] {
            const xCore::eEveryPeerSubscriptions scope;
            madeForEveryPeer = std::make_unique<PeerEar>();
        });
        for (int peer : {0, 1, 1}) peers.With(peer, [] { eEvent(PeerEar::EV_SOUND).Send(); });
        for (int peer = 0; peer < 2; ++peer) ownHeard[peer] = own[peer]->heard;
        madeForEveryPeerHeard = madeForEveryPeer->heard;
    }
    EXPECT_EQ(ownHeard[0], (std::vector<int>{0}));
    EXPECT_EQ(ownHeard[1], (std::vector<int>{1, 1}));
    EXPECT_EQ(everyPeer.heard, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(madeForEveryPeerHeard, (std::vector<int>{0, 1, 1}));
    // Back in single play a new receiver hears everything again.
    PeerEar after;
    eEvent(PeerEar::EV_SOUND).Send();
    EXPECT_EQ(after.heard, (std::vector<int>{0}));
}

// The process's clock may have counted an earlier game: peer 0 would carry it into the mission
// while peer 1 starts at 0, and their timers would never agree.
TEST_F(PeerScenesTest, EveryPeerStartsTheMissionAtGameTimeZero) {
    eQuantImpl::current = 300000;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/sample")));
    for (int peer = 0; peer < 2; ++peer) {
        uint32_t clock = 1;
        peers.With(peer, [&] { clock = eQuantImpl::current; });
        EXPECT_EQ(clock, 0u) << "peer " << peer;
    }
    peers.Run(10, 16);
    EXPECT_EQ(peers.DigestDifference(), "");
    EXPECT_EQ(peers.Difference(), "");
}

}  // namespace
