// The spell cast command between two loopback peers of the sample's magic mission, peer 0
// playing red and peer 1 blue, red's player holding "zap" (100 gold, hurts): red's cast is
// applied alike on both; a multiplier of 7, and red's cast sent by blue's peer, are refused on
// both first. With the kingdoms taken before the mission loads, as in a real game, each peer
// knows the other's player and its book, so a cast is accepted on both. The command's wire form
// reads back to the same text.
#include "Game/gui/interface/ui_controls/SpellCastUserAction.h"

#include <gtest/gtest.h>

#include "Game/Magic/CastFixture.h"
#include "Game/PlayerManagement/Player.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/SceneExtenders/WithoutInfrequentQuantManager.h"
#include "engine/core/Random.h"
#include "engine/entity/World.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/PeerScenes.h"
#include "engine/scene/Location.h"
#include "support/EntityUserAction.h"
#include "support/SdlRoundTrip.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;

class SpellCastUserActionTest : public MagicTest::CastFixture {
protected:
    void SetUp() override {
        CastFixture::SetUp();
        Game::RegisterPlayerManagement();
        Game::Ui::RegisterSpellCastUserAction();
        AddSpell("zap", "any", 0.0f, 100, "<Blocks><DamageBlock><f_strength>25</f_strength></DamageBlock></Blocks>");
        xRnd::Reset();
        xRnd::synced.SetState(20261214);
    }
    void TearDown() override {
        if (Game::Multiplayer::Initialized()) Game::Multiplayer::Done();
        xRnd::Reset();
        CastFixture::TearDown();
    }
    static float RedGold() { return Kingdoms().FindKingdomByName("red")->Get(Game::TreasureKeeper::MONEY); }
    // Red's cast of "zap" at the entity.
    static void Cast(int target, float factor) {
        xEntity::eEntity* entity = TestSupport::FindEntity(target);
        if (!entity) return;
        Game::Magic::SpellCastContext context(K("red"), 0, entity->Position());
        context.AddTarget(entity);
        Game::Ui::SpellCastUserAction cast(eTag("zap"), context, factor);
        Game::ApplyUserAction(cast);
    }
};

TEST_F(SpellCastUserActionTest, TwoPeersApplyACastAlikeAndRefuseAForgedOne) {
    ASSERT_TRUE(MountSample());
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    const WorldModelTest::WithoutInfrequentQuantManager sharedUpdatesOff;
    Loopback::ePeerScenes peers(2);
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:magic")));
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    float goldBefore[2] = {};
    for (int peer = 0; peer < 2; ++peer) {
        Loopback::SetLocalPeer(peer);
        peers.Scene(peer)->GameMode(true);
        Game::PlayerManager& players = *Game::PlayerManager::Get();
        players.GetPlayer(players.CreatePlayer("red_player", K("red")))->GetSpellBook().AddSpell(eTag("zap"));
        goldBefore[peer] = RedGold();
    }
    Loopback::SetLocalPeer(0);
    float goldAfterRefusals[2] = {};
    const auto report = peers.Run(60, 40, [&](int quant) {
        if (quant == 5) {
            Loopback::SetLocalPeer(0);
            Cast(1, 7.0f);  // no range gives 7
            Loopback::SetLocalPeer(1);
            Cast(1, 1.0f);  // blue's peer casting for red
        } else if (quant == 15) {
            for (int peer = 0; peer < 2; ++peer) {
                Loopback::SetLocalPeer(peer);
                goldAfterRefusals[peer] = RedGold();
            }
            Loopback::SetLocalPeer(0);
            Cast(1, 1.0f);  // red's own cast
        }
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    EXPECT_FLOAT_EQ(goldAfterRefusals[0], goldBefore[0]) << "refused on peer 0";
    EXPECT_FLOAT_EQ(goldAfterRefusals[1], goldBefore[1]) << "refused on peer 1";
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        Loopback::SetLocalPeer(peer);
        EXPECT_FLOAT_EQ(RedGold(), goldBefore[peer] - 100.0f) << "one cast paid";
    }
    Loopback::SetLocalPeer(0);
}

// The kingdoms are taken in the lobby, before the mission loads: the load gives every peer a player
// for each kingdom played, its own current, so blue's peer finds red's book and accepts red's cast.
TEST_F(SpellCastUserActionTest, EveryPeerKnowsTheCastersBook) {
    ASSERT_TRUE(MountSample());
    TestSupport::ScopedProfileFolder profile;
    Loopback::SetLocalPeer(0);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    const WorldModelTest::WithoutInfrequentQuantManager sharedUpdatesOff;
    Loopback::ePeerScenes peers(2);
    Loopback::SetClientKingdom(0, "red");
    Loopback::SetClientKingdom(1, "blue");
    ASSERT_TRUE(peers.Load(xScene::eLocation("single_missions/combat:magic")));
    float goldBefore[2] = {};
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        Loopback::SetLocalPeer(peer);
        peers.Scene(peer)->GameMode(true);
        const Game::PlayerManager& players = *Game::PlayerManager::Get();
        ASSERT_EQ(players.Count(), 2);
        EXPECT_EQ(players.GetPlayer(1)->GetFatherland().GetName(), eTag("red")) << "the kingdoms in peer order";
        EXPECT_EQ(players.GetPlayer(2)->GetFatherland().GetName(), eTag("blue"));
        EXPECT_EQ(players.GetCurrentPlayerId(), peer + 1) << "each peer plays its own";
        EXPECT_TRUE(players.GetPlayer(1)->GetSpellBook().HasSpell(eTag("zap"))) << "a default spell";
        goldBefore[peer] = RedGold();
    }
    Loopback::SetLocalPeer(0);
    const auto report = peers.Run(30, 40, [&](int quant) {
        if (quant == 5) Cast(1, 1.0f);
    });
    ASSERT_EQ(report.firstDifference, -1) << report.detail;
    for (int peer = 0; peer < 2; ++peer) {
        SCOPED_TRACE(peer);
        Loopback::SetLocalPeer(peer);
        EXPECT_FLOAT_EQ(RedGold(), goldBefore[peer] - 100.0f) << "the cast paid on both";
    }
    Loopback::SetLocalPeer(0);
}

TEST_F(SpellCastUserActionTest, TheWireFormReadsBackToTheSameText) {
    xEntity::eEntity* soldier = SpawnOf("soldier", "blue", Vec3(3.0f, 4.0f, 0.0f));
    Game::Ui::SpellCastUserAction cast(eTag("zap"), Context("red", {soldier}, Vec3(3.0f, 4.0f, 0.0f)), 1.5f);
    Game::Ui::SpellCastUserAction read;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(cast, read, [](Game::Ui::SpellCastUserAction& a, xIo::xSdl::eWriter& w) { a.Save(w); },
                                               [](Game::Ui::SpellCastUserAction& a, xIo::xSdl::eReader& r) { a.Load(r); }));
    EXPECT_EQ(read.Spell(), eTag("zap"));
    EXPECT_FLOAT_EQ(read.CostFactor(), 1.5f);
    ASSERT_EQ(read.Context().targets.size(), 1u);
    EXPECT_EQ(read.Context().targets[0], soldier);
}

}  // namespace
