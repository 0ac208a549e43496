// What the front end reads of a multiplayer mission: kingdoms in their order with colours and
// castles, the map rectangle, the teams from the diplomacy with their checks, and the refusal of
// missing and malformed missions.
#include "Game/gui/MultiplayerMissionInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Kingdoms/MissionFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "support/TempFolder.h"

namespace {

using Game::Ui::MultiplayerMissionInfo;

std::vector<std::string> Names(const MultiplayerMissionInfo& info) {
    std::vector<std::string> names;
    for (const auto& kingdom : info.kingdoms) names.push_back(kingdom.name);
    return names;
}

// Joins the member names of a team into one word, so a team of A and B reads "AB". This stays
// unambiguous because the tests use one-letter kingdom names.
std::vector<std::string> Teams(const MultiplayerMissionInfo& info) {
    std::vector<std::string> teams;
    for (const auto& team : info.teams) {
        std::string text;
        for (const auto& member : team) text += member.GetName().str();
        teams.push_back(text);
    }
    return teams;
}

// Writes a diplomacy with one relation for each pair of kingdoms. The pairs run row by row below
// the diagonal: B-A, C-A, C-B, D-A, D-B, D-C and so on. Counting kingdoms from 0, the pair i > j
// stands at i*(i-1)/2+j, so D-C is at 3*2/2+2 = 5. A value of 2 allies the pair, while 0 and 1
// leave it apart.
std::string DiplomacyBlock(std::initializer_list<const char*> kingdoms, std::initializer_list<int> relations) {
    std::string text = "{diplomacy\n";
    for (const char* kingdom : kingdoms) text += std::string("{kingdom {kingdomdescriptor \"") + kingdom + "\"}}\n";
    text += "{relations\n";
    for (int relation : relations) text += "{diplomacyrelation " + std::to_string(relation) + "}\n";
    return text + "}}\n";
}

class MultiplayerMissionInfoTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        ASSERT_TRUE(MountSample());
    }
    // Reads a mission given as text (the map of four_kings).
    MultiplayerMissionInfo Read(const std::string& mission) {
        // Calls the parsing step directly with both texts, so neither a location nor a mounted
        // file is involved and each call reads anew.
        MultiplayerMissionInfo info;
        auto map = xIo::xSdl::eReader::FromText("{clippers \"[auto]\" \"rect\" 0.0 0.0 10.0 20.0}", "/map/t/level.map");
        auto reader = xIo::xSdl::eReader::FromText(mission, "/map/t/t.mi");
        Game::Ui::ReadMultiplayerMissionData(map, reader, info);
        return info;
    }
};

TEST_F(MultiplayerMissionInfoTest, FourKingsReadsHumanKingdomsFirst) {
    MultiplayerMissionInfo info;
    xConsole::eCapture console;
    xDebug::eCapture reports;
    const xScene::eLocation location("multiplayer_missions/four_kings:four_kings");
    ASSERT_TRUE(Game::Ui::ReadMultiplayerMissionInfo(location, info));
    // The order is that of the result, not of the alphabet. IndexOf answers with a position in
    // this list, hence 2 for "A", and -1 for a name that is not there.
    EXPECT_EQ(Names(info), (std::vector<std::string>{"C", "B", "A", "D"}));
    EXPECT_EQ(info.HumanPlayerCount(), 2);
    EXPECT_EQ(info.IndexOf("A"), 2);
    EXPECT_EQ(info.IndexOf("E"), -1);
    const auto& c = info.kingdoms[0];
    EXPECT_TRUE(c.humanPlayer);
    EXPECT_EQ(c.color, 0xff20a040u);
    EXPECT_EQ(c.castleX, 16.0f);
    EXPECT_EQ(c.castleY, 112.0f);
    EXPECT_EQ(info.x2, 128.0f);
    // The position is taken relative to the map rectangle: 16 / 128 = 0.125 across and 112 / 128 =
    // 0.875 along y, which is not flipped.
    EXPECT_EQ(info.NormalisedPosition(c.castleX, c.castleY).x, 0.125f);
    EXPECT_EQ(info.NormalisedPosition(c.castleX, c.castleY).y, 0.875f);
    EXPECT_EQ(Teams(info), (std::vector<std::string>{"AB", "CD"}));
    EXPECT_TRUE(reports.Reports().empty()) << "two teams of two suit";
    EXPECT_EQ(Diplomacy().KingdomCount(), 4) << "the scene's diplomacy holds the mission's table";

    // The same location again is not read again.
    ASSERT_TRUE(Game::Ui::ReadMultiplayerMissionInfo(location, info));
    // Only one console line for two calls: the second finds its location already held in info and
    // returns true without opening the mission.
    EXPECT_EQ(console.Lines(),
              (std::vector<string>{"readig parameters for mission: \"/map/multiplayer_missions/four_kings/four_kings.mi\""}));
}

TEST_F(MultiplayerMissionInfoTest, TeamsOfTheWrongShapeAreWarnedAbout) {
    // These missions hold only a diplomacy: no kingdoms to play, which is warned about last.
    const char* const NO_KINGDOMS = "Not enough kingdoms for multiplayer map";
    // Input and outcome of one reading. The warnings are compared as a whole list, so their order
    // counts and an extra one fails the case.
    struct Case {
        const char* what;
        std::string diplomacy;
        std::vector<std::string> teams;
        std::vector<string> warnings;
    };
    // Six kingdoms need 6*5/2 = 15 relations, and the twos at 0, 5 and 14 ally A-B, C-D and E-F,
    // which makes three teams: kept, but warned about. In the second case only A-B are allied, so
    // the sizes are 2, 1 and 1 and the teams are broken up into single players. The last has no
    // allies at all, which counts as a proper free for all and brings no team warning.
    const Case cases[] = {
        {"three allied pairs", DiplomacyBlock({"A", "B", "C", "D", "E", "F"}, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 2}),
         {"AB", "CD", "EF"}, {"Wrong team count\n", NO_KINGDOMS}},
        {"teams of 2 and 1: free for all", DiplomacyBlock({"A", "B", "C", "D"}, {2, 0, 0, 0, 0, 0}),
         {"A", "B", "C", "D"}, {"Teams with different sizes are prohibited. Meaning as free for all\n", NO_KINGDOMS}},
        {"everybody alone", DiplomacyBlock({"A", "B"}, {1}), {"A", "B"}, {NO_KINGDOMS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that warnings do not carry over into the next comparison.
        xDebug::eCapture reports;
        const MultiplayerMissionInfo info = Read(c.diplomacy);
        EXPECT_EQ(Teams(info), c.teams);
        EXPECT_EQ(reports.Texts(), c.warnings);
    }
}

TEST_F(MultiplayerMissionInfoTest, WithoutASceneTheMissionsOwnDiplomacyGivesTheTeams) {
    // Takes away the scene whose diplomacy would otherwise hold the table. The twos at 0 and 5
    // must still give the teams A-B and C-D.
    xScene::Close();
    const MultiplayerMissionInfo info = Read(DiplomacyBlock({"A", "B", "C", "D"}, {2, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Teams(info), (std::vector<std::string>{"AB", "CD"}));
}

TEST_F(MultiplayerMissionInfoTest, MissingAndMalformedMissionsAnswerFalse) {
    MultiplayerMissionInfo info;
    // A leftover entry, to show that a failed read empties the result instead of leaving the
    // previous mission in it.
    info.kingdoms.push_back({});
    EXPECT_FALSE(Game::Ui::ReadMultiplayerMissionInfo(xScene::eLocation("multiplayer_missions/none:none"), info));
    EXPECT_TRUE(info.kingdoms.empty()) << "reset";
    EXPECT_FALSE(Game::Ui::ReadMultiplayerMissionInfo(xScene::eLocation("../../etc:passwd"), info));

    TestSupport::TempFolder folder;
    // The map is well formed, so the failure below can come only from the mission file, whose
    // colour is a word.
    folder.Write("broken/level.map", "{clippers \"[auto]\" \"rect\" 0.0 0.0 1.0 1.0}");
    folder.Write("broken/broken.mi", "{kingdoms {kingdom {color \"blue\"}}}");
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/"));
    xDebug::eCapture reports;
    EXPECT_FALSE(Game::Ui::ReadMultiplayerMissionInfo(xScene::eLocation("broken:broken"), info));
    ASSERT_EQ(reports.Errors().size(), 1u);
    EXPECT_NE(reports.Errors()[0].text.find((folder.Path() / "broken/broken.mi").string() + "(1,"), std::string::npos)
        << reports.Errors()[0].text;
    // A location kept after a failure would make the next call take the mission for already read
    // and answer true.
    EXPECT_TRUE(info.location.Empty()) << "read again next time";
}

// What a session's host offers players: the human-player kingdoms only, none of a mission that is
// missing, outside the repository or malformed.
TEST_F(MultiplayerMissionInfoTest, APlayerMayTakeOnlyAKingdomTheMissionHolds) {
    std::vector<std::string> kingdoms;
    EXPECT_TRUE(Game::Ui::ReadMissionKingdoms("multiplayer_missions/four_kings:four_kings", kingdoms));
    // Sorted because this test is about which kingdoms are offered, not about their order.
    std::sort(kingdoms.begin(), kingdoms.end());
    EXPECT_EQ(kingdoms, (std::vector<std::string>{"A", "B", "C", "D"}));

    TestSupport::TempFolder folder;
    folder.Write("broken/broken.mi", "{kingdoms {kingdom {color \"blue\"}}}");
    ASSERT_TRUE(xIo::xRepository::Mount(folder.Path().string(), "/map/"));
    for (const char* location : {"multiplayer_missions/none:none", "../../etc:passwd", "broken:broken"}) {
        SCOPED_TRACE(location);
        // Filled beforehand so that the empty list below proves the function clears it when it
        // fails.
        kingdoms = {"stale"};
        xDebug::eCapture reports;
        EXPECT_FALSE(Game::Ui::ReadMissionKingdoms(location, kingdoms));
        EXPECT_TRUE(kingdoms.empty());
    }
}

TEST_F(MultiplayerMissionInfoTest, ARectangleWithoutAreaPlacesEverythingAtTheOrigin) {
    MultiplayerMissionInfo info;
    // The width is 5 - 5 = 0, so no x could be divided by it. One side without length is enough to
    // send both coordinates to 0, although y2 is 10.
    info.x1 = info.x2 = 5.0f;
    info.y2 = 10.0f;
    EXPECT_EQ(info.NormalisedPosition(3.0f, 4.0f).x, 0.0f);
    EXPECT_EQ(info.NormalisedPosition(3.0f, 4.0f).y, 0.0f);
}

}  // namespace
