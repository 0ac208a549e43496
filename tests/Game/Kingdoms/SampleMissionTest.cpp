// The sample mission as the game loads it: its kingdoms, diplomacy and player, the entities of
// both kingdoms painted and kept when play begins, the mission saved and loaded again unchanged,
// and the same mission loaded as a multiplayer game on two peers.
#include <gtest/gtest.h>

#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerSelection.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Placer.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"

namespace {

using Game::KingdomDescriptor;

class SampleMissionTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        ASSERT_TRUE(MountSample()) << "TARVANE_SAMPLE_DATA is not set";
    }
    static std::string Mission() {
        return StoreText([](xIo::xSdl::eWriter& w) { xScene::WriteMission(w, *xScene::eScene::the); });
    }
    static const xBone::eBone* Bone(unsigned id, const char* name) {
        return xBone::eBone::Find(xScene::eScene::the->FindEntity(eEntityObjectId(static_cast<unsigned short>(id)))->Skeleton(), eTag(name));
    }
};

TEST_F(SampleMissionTest, LoadsWithItsKingdomsDiplomacyAndPlayer) {
    ASSERT_TRUE(LoadLevel("single_missions/sample"));
    ASSERT_EQ(Kingdoms().Count(), 2);
    EXPECT_TRUE(Kingdoms().GetKingdomAt(0)->GetDescriptor().IsHumanPlayer());
    EXPECT_EQ(Kingdoms().FindKingdomByName("k1")->Get(0), 1000.0f);
    EXPECT_EQ(Diplomacy().GetRelation(KingdomDescriptor(eTag("k1")), KingdomDescriptor(eTag("k2"))).value,
              Game::Diplomacy::ENEMY);
    ASSERT_NE(Players().GetCurrentPlayer(), nullptr);
    EXPECT_EQ(Players().GetCurrentPlayer()->GetName(), "Alice");
    EXPECT_EQ(Game::GetCurrentPlayerKingdom().GetName(), eTag("k1"));
    EXPECT_TRUE(Game::EnsureCurrentPlayer());
    EXPECT_EQ(Players().Count(), 1) << "Alice stays the current player";

    xConsole::eCapture console;
    xScene::eScene::the->GameMode(true);
    xScene::eScene::the->Quant(16);
    // The 15 of the level and the tavern's ground dummy.
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 16) << "every entity with a nationality has a kingdom";
    EXPECT_TRUE(console.Pieces().empty());
    EXPECT_EQ(Bone(2, "nati_cloak")->GetColor().value, 0xff2040c0u);
    EXPECT_EQ(Bone(3, "nati_cloak")->GetColor().value, 0xffc02020u);
    // The tavern is a structure: its banner hangs on its piece.
    const std::vector<xEntity::eEntity*> pieces = xEntity::Placer(xScene::eScene::the->FindEntity(eEntityObjectId(1)))->PlacedEntities();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(xBone::eBone::Find(pieces.front()->Skeleton(), eTag("nati_banner"))->GetColor().value, 0xff2040c0u);
    EXPECT_FALSE(Bone(2, "chest_fx_point")->Colored());
}

TEST_F(SampleMissionTest, TheSavedMissionLoadsBackTheSame) {
    ASSERT_TRUE(LoadLevel("single_missions/sample"));
    const std::string first = Mission();
    TestSupport::TempFolder folder;
    folder.Write("again/level.map", "{land {height 0.0}}");
    folder.Write("again/again.mi", first);
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/"));
    ASSERT_TRUE(LoadLevel("again"));
    EXPECT_EQ(Mission(), first);
}

TEST_F(SampleMissionTest, AnEntityWithoutKingdomGoesWhenPlayBegins) {
    TestSupport::TempFolder folder;
    folder.Write("lost/level.map", "{land {height 0.0}}");
    folder.Write("lost/lost.mi", "{entity \"hero_warrior\" 2 {position 1.0 1.0 0.0}}");
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/"));
    ASSERT_TRUE(LoadLevel("lost"));
    xConsole::eCapture console;
    xScene::eScene::the->GameMode(true);
    EXPECT_EQ(console.Lines(), (std::vector<string>{"Entity hero_warrior 2don't have nationality"}));
    EXPECT_EQ(xScene::eScene::the->FindEntity(eEntityObjectId(2)), nullptr);
}

// What one peer's load of the multiplayer game leaves.
struct PeerState {
    std::string player;
    float k1Money, k2Money;
    int flagLimit, relation;
};

TEST_F(SampleMissionTest, TwoPeersLoadTheSameGameEachWithItsOwnPlayer) {
    namespace Loopback = Game::Multiplayer::Loopback;
    Game::MultiplayerGameOptions::SetStartGold(2500.0f);
    Game::MultiplayerGameOptions::SetFlagLimit(6);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    Loopback::SetPeers(2);
    Loopback::SetClientKingdom(0, "k1");
    Loopback::SetClientKingdom(1, "k2");
    std::vector<PeerState> peers;
    for (int peer : {0, 1}) {
        Loopback::SetLocalPeer(peer);
        ASSERT_TRUE(LoadLevel("single_missions/sample"));
        const Game::Kingdom& k1 = *Kingdoms().FindKingdomByName("k1");
        ASSERT_EQ(Players().Count(), 2);
        EXPECT_EQ(Players().GetPlayer(2)->GetName(), "simulated_player_k2");
        peers.push_back({Players().GetCurrentPlayer() ? Players().GetCurrentPlayer()->GetName() : "-", k1.Get(0),
                         Kingdoms().FindKingdomByName("k2")->Get(0), k1.GetFlagLimit(),
                         Diplomacy().GetRelation(k1.GetDescriptor(), KingdomDescriptor(eTag("k2"))).value});
    }
    // The session says which kingdom a peer plays, not the mission's current player: peer 0 plays
    // k1 as the mission's player of k1, peer 1 k2 as a new one. Both keep both players.
    EXPECT_EQ(peers[0].player, "Alice");
    EXPECT_EQ(peers[1].player, "simulated_player_k2") << "the session, not the saved Alice";
    for (const PeerState& state : peers) {
        EXPECT_EQ(state.k1Money, 2500.0f);
        EXPECT_EQ(state.k2Money, 2500.0f);
        EXPECT_EQ(state.flagLimit, 6);
        EXPECT_EQ(state.relation, Game::Diplomacy::ENEMY);
    }
}

}  // namespace
