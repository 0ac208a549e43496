// The end of a multiplayer match on one peer: the results gathered until every session client
// has reported, the competition report filed from them (players, keys, places, teams, the
// kingdoms' statistics), a client leaving, no competition, and the competition mode settled when an
// online game starts.
#include "Game/GameStates/AfterMatchMultiplayerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/GameStates/AfterMatchUserAction.h"
#include "Game/GameStates/CheckCompetitionPlayers.h"
#include "Game/GameStates/RegisterGameStates.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/Utility/StringEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "Game/gui/interface/windows/multiplayer/MultiplayerChatState.h"
#include "engine/net/ApplyUserAction.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/net/Replies.h"
#include "engine/scene/SceneEvents.h"

namespace GameStatesTest {
namespace {

namespace MP = Game::Multiplayer;
namespace Loopback = Game::Multiplayer::Loopback;
using Lines = std::vector<std::string>;

// Sets up one peer with a scene, a loopback network and the two scene extenders that the report
// draws on. The chat state is global and outlives a scene, so it is cleared before and after each
// test to keep one test's players out of the next.
class AfterMatchReportTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        ResetAll();
        // Both extenders are registered before OpenScene, since the scene takes up what is
        // registered when it opens. ResetAll has to come earlier still, or it could undo the
        // registration.
        Utility::RegisterSceneExtender<Game::AfterMatchMultiplayerManager>(1);
        Utility::RegisterSceneExtender<Game::GameStatistic>(1);
        OpenScene();
        Game::Ui::GetMultiplayerChatState().clear();
        MP::Init("Ann", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    }
    void TearDown() override {
        Game::Ui::GetMultiplayerChatState().clear();
        MP::Done();
        MissionFixture::TearDown();
    }

    // Peer 0 hosts a session (competition mode given) in team `hostTeam`; the other clients are
    // scripted with their teams. Their ids count from 1.
    static void Session(int hostTeam, const std::vector<int>& teams, int mode = 0) {
        MP::GameSessionCard card;
        card.name = "match";
        card.location = "single_missions:sample";
        card.maxPlayers = 8;
        card.version = "1.0";
        card.competitionMode = mode;
        // A failed ASSERT in a helper returns from the helper and not from the test, so a test
        // goes on without a session and fails at its later checks.
        ASSERT_TRUE(MP::LanCreateSession(card));
        // Team 0 means that the host's team is left as the session made it.
        if (hostTeam > 0) {
            ASSERT_TRUE(MP::SetClientsTeam(MP::HOST_CLIENT, hostTeam));
        }
        int n = 0;
        for (int team : teams) Loopback::ScriptClient("Bot" + std::to_string(++n), team);
        // Scripted clients are queued messages until they are delivered. Without this the manager
        // would wait for fewer clients than the test has named.
        Loopback::Deliver();
    }
    static Game::AfterMatchMultiplayerManager& Manager() { return *Game::AfterMatchMultiplayerManager::Get(); }
    // The report's calls (and the session's leaving and team changes) since the last look.
    static Lines Report() {
        Lines lines;
        for (const std::string& line : Loopback::CallLog())
            if (line.starts_with("GameSpy") || line.starts_with("LeaveSession") || line.starts_with("SetClientsTeam"))
                lines.push_back(line);
        // Clearing makes each call return just what happened since the one before. Tests also
        // clear the log themselves to keep the session's own team changes out of a report.
        Loopback::ClearCallLog();
        return lines;
    }

    std::vector<int> aftermath;
    // Declared after the vector it fills, so it is destroyed first and cannot write into a dead
    // vector. An event without an integer is kept as -1, which no test expects as a result.
    KingdomsTest::EventRecorder results{{GameStates::evAftermath.id}, [this](const eEvent& event) {
                                            const auto* value = event.DataAs<xScene::eIntEventData>();
                                            aftermath.push_back(value ? value->value : -1);
                                        }};
};

TEST_F(AfterMatchReportTest, TwoTeamsUnderRuleOneReportOnceBothHaveReported) {
    Session(1, {2});
    Loopback::SetCompetitionRule(1);
    Loopback::ClearCallLog();
    // The arguments are the client and its result, where 1 is a loss and 0 a win. With two clients
    // in the session, one result is not enough to file anything.
    Manager().AddResult(1, 1);
    EXPECT_TRUE(Report().empty()) << "the first result waits";
    EXPECT_TRUE(aftermath.empty());
    Manager().AddResult(0, 0);
    // CreateAtlasReport gets two players and two teams. Players follow in the order their results
    // came, so client 1 stands before the host, and the flag after a player or team is true for
    // the loser.
    EXPECT_EQ(Report(), (Lines{"GameSpyCreateAtlasReport(2, 2)", "GameSpyAtlasReportBeginGlobalData()", "GameSpyAtlasReportBeginPlayerData()",
                               "GameSpyAtlasReportNewPlayer(1, true)", "GameSpyAtlasReportKey(1, byte 1)", "GameSpyAtlasReportKey(9, byte 0)",
                               "GameSpyAtlasReportKey(10, byte 0)", "GameSpyAtlasReportNewPlayer(0, false)",
                               "GameSpyAtlasReportKey(1, byte 1)", "GameSpyAtlasReportKey(9, byte 0)", "GameSpyAtlasReportKey(10, byte 0)",
                               "GameSpyAtlasReportBeginTeamData()", "GameSpyAtlasReportNewTeam(1, false)",
                               "GameSpyAtlasReportNewTeam(2, true)", "GameSpySubmitAtlasReport()"}))
        << "client 1 of team 2 lost first: team 1 won";
    EXPECT_EQ(aftermath, (std::vector<int>{0})) << "the host's own result";
}

TEST_F(AfterMatchReportTest, EveryPlayerForHimselfReportsPlacesAndNoTeams) {
    Session(1, {2, 3});
    Loopback::SetCompetitionRule(3);
    Manager().AddResult(0, 0);
    Manager().AddResult(1, 1);
    // Cleared before the last result, so the SetClientsTeam(2, 0) looked for below comes from
    // filing the report and not from setting up the session.
    Loopback::ClearCallLog();
    Manager().AddResult(2, 0);
    const Lines report = Report();
    // Key 11 carries the place. Clients 0 and 2 both won and share the first place, written "1t2",
    // while client 1 gets "2".
    const auto places = std::count_if(report.begin(), report.end(), [](const std::string& line) { return line.starts_with("GameSpyAtlasReportKey(11"); });
    EXPECT_EQ(places, 3);
    EXPECT_NE(std::find(report.begin(), report.end(), "GameSpyAtlasReportKey(11, string 1t2)"), report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), "GameSpyAtlasReportKey(11, string 2)"), report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), "GameSpyCreateAtlasReport(3, 0)"), report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), "SetClientsTeam(2, 0)"), report.end());
    EXPECT_EQ(std::count_if(report.begin(), report.end(), [](const std::string& line) { return line.starts_with("GameSpyAtlasReportNewTeam"); }), 0);
}

TEST_F(AfterMatchReportTest, TheKingdomsStatisticsThatAreNotZeroGoWithEachPlayer) {
    Session(1, {2});
    Loopback::SetCompetitionRule(1);
    Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    Game::KingdomStatistic& k1 = *Game::GameStatistic::Get()->Find(Game::KingdomDescriptor(eTag("k1")));
    k1.money_count = 12.9f;
    k1.monsters = 2;
    // The chat state tells which client plays a kingdom. This entry ties k1 to client 0, and so
    // its statistics land in Ann's part of the report.
    Game::Ui::GetMultiplayerChatState()[Game::KingdomDescriptor(eTag("k1"))] = {0, "Ann"};
    Manager().AddResult(1, 1);
    Loopback::ClearCallLog();
    Manager().AddResult(0, 0);
    const Lines report = Report();
    const auto ann = std::find(report.begin(), report.end(), "GameSpyAtlasReportNewPlayer(0, false)");
    ASSERT_NE(ann, report.end());
    // Keys 1, 9 and 10 directly follow the player line, so the statistics begin four lines after
    // it. A key added before them would shift this window.
    EXPECT_EQ(Lines(ann + 4, ann + 7),
              (Lines{"GameSpyAtlasReportKey(2, int32 1)", "GameSpyAtlasReportKey(3, int64 12)", "GameSpyAtlasReportKey(8, int32 2)"}))
        << "days, money cut toward zero, monsters; the zero counts are left out";
}

TEST_F(AfterMatchReportTest, AClientLeavingTakesItsResultAndCompletesTheOthers) {
    Session(1, {2, 2});
    // Two of three clients have reported, the host with a win and client 2 with a loss, so the
    // manager still waits for client 1.
    Manager().AddResult(2, 1);
    Manager().AddResult(0, 0);
    EXPECT_TRUE(aftermath.empty());
    MP::DisconnectClient(2);
    // The leaving reaches the manager when it is delivered. The manager then drops the client's
    // result and checks again whether all who remain have reported.
    Loopback::Deliver();
    EXPECT_EQ(Manager().Results(), (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}})) << "client 2's result went with it";
    EXPECT_TRUE(aftermath.empty()) << "client 1 has not reported";
    Loopback::ClearCallLog();
    // Client 1 leaves without ever reporting. The host's result is then the full set, and the
    // match ends through a departure instead of a last result.
    MP::DisconnectClient(1);
    Loopback::Deliver();
    EXPECT_EQ(aftermath, (std::vector<int>{0}));
    EXPECT_EQ(Report(), (Lines{"LeaveSession()"})) << "no competition: the session is left, nothing is reported";
}

TEST_F(AfterMatchReportTest, ALossIsToldInTheChatOnEveryPeer) {
    Session(1, {2});
    std::vector<std::pair<std::string, std::string>> chat;
    KingdomsTest::EventRecorder lines{{MP::EV_CHAT}, [&](const eEvent& event) {
                                          if (const auto* data = event.DataAs<MP::ChatEventData>()) chat.emplace_back(data->sender, data->text);
                                      }};
    Game::RegisterGameStates();
    // Client 0 with result 1, a loss. Client 1 has not reported, so the result is just kept and
    // the match does not end.
    Game::AfterMatchUserAction lost(0, 1);
    Game::ApplyUserAction(lost);
    // The chat line and the stored result are checked after this update, which gives the network
    // layer its turn to carry the action out.
    MP::Update(16, 16);
    EXPECT_EQ(chat, (std::vector<std::pair<std::string, std::string>>{{"Ann", "<bot>ПРОИГРАЛ ИГРОК Ann"}}));
    EXPECT_EQ(Manager().Results(), (std::vector<std::pair<uint32_t, int32_t>>{{0, 1}}));
}

// --- the competition mode at the start of an online game ------------------------------------------

TEST_F(AfterMatchReportTest, TheCompetitionModeFollowsTheClientsAndTheirTeams) {
    struct Case {
        int hostTeam;
        std::vector<int> teams;
        int mode;
        bool refused;
    };
    // The host counts as a client, so {1, {1, 2}} is three players in two teams and gets mode 3,
    // as more than two teams do. A refused set goes to mode 0 together with an error text. Five
    // players are refused even though they form two teams.
    const Case cases[] = {
        {1, {2}, 1, false},          // two players, two teams
        {1, {1, 2, 2}, 2, false},    // four players, two teams
        {1, {2, 3, 3}, 3, false},    // more than two teams
        {1, {1}, 0, true},           // two players in one team
        {1, {1, 1, 1}, 0, true},     // everybody in team 1
        {1, {2, 1, 2, 1}, 0, true},  // five players
        {1, {1, 2}, 3, false},       // three players
    };
    for (const Case& test : cases) {
        std::vector<std::string> errors;
        // Recorder and list are made anew for each case, so an error from a refused case cannot
        // count against the one after it.
        KingdomsTest::EventRecorder refusals{{GameStates::EVENT_ERROR_TEXT}, [&](const eEvent& event) {
                                                 if (const auto* text = event.DataAs<Game::StringEventData>()) errors.push_back(text->Text());
                                             }};
        // Each session starts in mode 1, so a 0, 2 or 3 read from the card afterwards was put
        // there by the check.
        Session(test.hostTeam, test.teams, 1);
        GameStates::CheckCompetitionPlayers();
        MP::GameSessionCard card;
        ASSERT_TRUE(MP::GetCurrentSessionCard(card));
        const int clients = static_cast<int>(test.teams.size()) + 1;
        EXPECT_EQ(card.competitionMode, test.mode) << clients << " clients";
        EXPECT_EQ(!errors.empty(), test.refused) << clients << " clients";
        if (!errors.empty()) {
            EXPECT_EQ(errors[0], "#uiWrongPlayersForCompetition");
        }
        // Ends this session before the next case creates its own.
        MP::DestroySession();
    }
    // The same two players in two teams got mode 1 above. Starting from mode 0 they must stay at
    // 0, so the check does not turn an ordinary game into a competition.
    Session(1, {2}, 0);
    GameStates::CheckCompetitionPlayers();
    MP::GameSessionCard card;
    ASSERT_TRUE(MP::GetCurrentSessionCard(card));
    EXPECT_EQ(card.competitionMode, 0) << "no competition stays so";
}

}  // namespace
}  // namespace GameStatesTest
