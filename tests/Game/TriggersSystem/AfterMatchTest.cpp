// The end of a match: the user action that carries a client's result - its wire form, single play,
// what every peer refuses alike - and two peers of a session whose mission script ends the match,
// each recording both results and ending with its own.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game/GameStates/AfterMatchMultiplayerManager.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "TriggersFixture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Repository.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/PeerScenes.h"
#include "support/TempFolder.h"

namespace {

namespace Loopback = Game::Multiplayer::Loopback;
namespace MP = Game::Multiplayer;
using Results = std::vector<std::pair<uint32_t, int32_t>>;

class AfterMatchTest : public TriggersTest::TriggersFixture {
protected:
    static std::string SampleFile(const std::string& name) {
        std::ifstream file(std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/sample/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The scripted sample with both kingdoms played by humans and one trigger that makes k1 win
    // at once, as the level "/map/lockstep/".
    void MountLockStepLevel() {
        ASSERT_TRUE(MountSample());
        std::string mission = SampleFile("scripted.mi");
        const size_t triggers = mission.find("{\"helper/triggers\"");
        ASSERT_NE(triggers, std::string::npos);
        mission = mission.substr(0, triggers) +
                  R"({"helper/triggers" {trigger "end" {condition} {commands {"win" {type "Win mission"} {properties {kingdoms "k1"}}}}}})";
        for (size_t at = 0; (at = mission.find("{humanplayer false}", at)) != std::string::npos;)
            mission.replace(at, 19, "{humanplayer true}");
        std::ofstream(m_folder.Path() / "lockstep.mi") << mission;
        ASSERT_TRUE(xIo::xRepository::Mount((m_folder.Path() / "lockstep.mi").string(), "/map/lockstep/lockstep.mi"));
        ASSERT_TRUE(xIo::xRepository::Mount(std::string(std::getenv("TARVANE_SAMPLE_DATA")) + "/map/single_missions/sample/level.map",
                                            "/map/lockstep/level.map"));
    }
    // Two peers in a session: peer 0 hosts and plays k1, peer 1 joins and plays k2.
    static void StartSession() {
        for (int peer : {0, 1}) {
            Loopback::SetLocalPeer(peer);
            MP::Init(peer == 0 ? "Ann" : "Bob", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
        }
        Loopback::SetLocalPeer(0);
        MP::GameSessionCard card;
        card.name = "match";
        card.location = "lockstep:lockstep";
        card.maxPlayers = 2;
        card.version = "1.0";
        ASSERT_TRUE(MP::LanCreateSession(card));
        ASSERT_TRUE(MP::GetCurrentSessionCard(card));
        Loopback::SetLocalPeer(1);
        MP::LanJoinSession(card.id, "");
        Loopback::Deliver();
        Loopback::SetLocalPeer(0);
        MP::SelectKingdom("k1");
        Loopback::SetLocalPeer(1);
        MP::SelectKingdom("k2");
        Loopback::SetLocalPeer(0);
        Loopback::Deliver();
    }
    static Results ResultsOf(Loopback::ePeerScenes& peers, int peer) {
        auto* manager = dynamic_cast<Game::AfterMatchMultiplayerManager*>(
            peers.Scene(peer)->Extenders().E_Find(Game::AfterMatchMultiplayerManager::NAME));
        return manager ? manager->Results() : Results{{99, 99}};
    }

    TestSupport::TempFolder m_folder;
};

TEST_F(AfterMatchTest, TheClientIdThenTheResultGoOnTheWire) {
    Game::AfterMatchUserAction action(7, 1);
    Game::ApplyUserAction(action);
    ASSERT_EQ(Loopback::Wire().size(), 1u);
    EXPECT_EQ(Loopback::Wire()[0], "{action \"AfterMatchUserAction\" 7 1}\n");
    TriggersTest::ResultEvents events;
    Flush();
    EXPECT_EQ(events.Take(), (std::vector<string>{"aftermath 1"})) << "single play ends the mission at once";
}

// Single play takes no result but 0 and 1 either: one issued so is refused before it is queued, and
// one that reached the queue anyway (bytes as a save could carry them) is refused when it executes;
// neither ends the mission.
TEST_F(AfterMatchTest, ASinglePlayResultOtherThanWonOrLostIsRefusedWhereIssuedAndWhereExecuted) {
    TriggersTest::ResultEvents events;
    xDebug::eCapture reports;
    Game::AfterMatchUserAction action(7, 7);
    Game::ApplyUserAction(action);
    EXPECT_TRUE(Loopback::Wire().empty());
    Loopback::Receive("{action \"AfterMatchUserAction\" 7 7}\n");
    Flush();
    EXPECT_TRUE(events.Take().empty());
    const string refusal = "user action \"AfterMatchUserAction\" refused: the result 7 is neither 0 (won) nor 1 (lost)";
    EXPECT_EQ(reports.Texts(), (std::vector<string>{refusal, refusal}));
}

TEST_F(AfterMatchTest, TwoPeersRecordBothResultsAlike) {
    MountLockStepLevel();
    TestSupport::ScopedProfileFolder profile;
    xRnd::synced.SetState(20240601);
    // Made before the peers, it hears both peers' events.
    TriggersTest::ResultEvents events;
    Loopback::ePeerScenes peers(2);
    StartSession();
    ASSERT_TRUE(peers.Load(xScene::eLocation("lockstep:lockstep")));
    for (int peer = 0; peer < 2; ++peer) peers.Scene(peer)->GameMode(true);
    // Each peer's player is its own (the scenes differ there), so the results are compared.
    for (int quant = 0; quant < 4; ++quant) peers.Quant(16);
    for (int peer = 0; peer < 2; ++peer)
        EXPECT_EQ(ResultsOf(peers, peer), (Results{{0, 0}, {1, 1}})) << "peer " << peer << ": client 0 won, client 1 lost";
    // Both peers announced k1's win and k2's loss; once both results were in, each peer's own
    // result ended its mission (peer 0 plays client 0, the winner).
    EXPECT_EQ(events.Take(),
              (std::vector<string>{"won k1", "lost k2 (human)", "won k1", "lost k2 (human)", "aftermath 0", "aftermath 1"}));
}

TEST_F(AfterMatchTest, AResultForAnotherClientOrOutOfRangeIsRefusedOnEveryPeer) {
    MountLockStepLevel();
    TestSupport::ScopedProfileFolder profile;
    Loopback::ePeerScenes peers(2);
    StartSession();
    ASSERT_TRUE(peers.Load(xScene::eLocation("lockstep:lockstep")));
    xDebug::eCapture reports;
    Loopback::Receive("{action \"AfterMatchUserAction\" 0 1}\n", 1);  // client 1 says client 0 lost
    Loopback::Receive("{action \"AfterMatchUserAction\" 1 5}\n", 1);
    Loopback::Receive("{action \"AfterMatchUserAction\" 1 1}\n", 1);  // its own result
    peers.Quant(16);
    for (int peer = 0; peer < 2; ++peer) EXPECT_EQ(ResultsOf(peers, peer), (Results{{1, 1}})) << peer;
    EXPECT_EQ(reports.Texts(), (std::vector<string>{"user action \"AfterMatchUserAction\" refused: client 1 sent a result for client 0",
                                                    "user action \"AfterMatchUserAction\" refused: client 1 sent the result 5"}));
}

TEST(AfterMatchManagerTest, AClientReportingAgainReplacesItsResult) {
    Game::AfterMatchMultiplayerManager manager;
    manager.AddResult(3, 0);
    manager.AddResult(1, 1);
    manager.AddResult(3, 1);
    EXPECT_EQ(manager.Results(), (Results{{3, 1}, {1, 1}}));
}

}  // namespace
