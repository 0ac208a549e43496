// The campaigns manager's answers about its campaigns: lookups, the current campaign and mission,
// the campaign marks and the level checkers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CampaignsManagerFixture.h"

namespace {

using Game::CampaignsManager;
using testing::ElementsAre;

// Each test starts from the sample graph, main campaign in slot 0 and side campaign in slot 1.
// Console and reports are cleared after loading, so the exact lists below hold just what the test
// itself caused.
class ManagerTest : public CampaignTest::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        manager = LoadSample();
        console.Clear();
        reports.Clear();
    }
    Campaigns::Campaign& Main() { return manager->CampaignAt(0); }
    Campaigns::Campaign& Side() { return manager->CampaignAt(1); }
};

TEST_F(ManagerTest, UnknownNamesAreReportedAndGiveNoCampaign) {
    EXPECT_EQ(manager->GetCampaign("x"), nullptr);
    EXPECT_EQ(manager->GetCampaignRef("x"), nullptr);
    EXPECT_FALSE(manager->IsCampaignCompleted("x"));
    EXPECT_FALSE(manager->HasCampaign("x"));
    EXPECT_EQ(manager->SelectCampaign("x"), nullptr);
    // A failed selection leaves the index at -1, the value that the last report below quotes.
    EXPECT_EQ(manager->data.currentCampaign, -1);
    EXPECT_EQ(manager->GetCurrentCampaign(), nullptr);
    EXPECT_EQ(manager->GetCurrentCampaignRef(), nullptr);
    // Seven calls fail but only four texts appear. Of IsCampaignCompleted, HasCampaign and
    // SelectCampaign just one reports, and so does just one of the two questions about the current
    // campaign, so adding a report to a silent lookup breaks this list.
    EXPECT_THAT(reports.Texts(), ElementsAre("CampaignGraph::GetCampaign():\nCampaign 'x' not found",
                                             "CampaignGraph::GetCampaignRef():\nCampaign 'x' not found",
                                             "CampaignGraph::GetCampaign():\nCampaign 'x' not found",
                                             "Current campaign not set (-1)"));
    manager->LoadCompleteInfo("x");
    EXPECT_THAT(CampaignTest::LinesOfMode(console, xConsole::MODE_ERROR),
                testing::Contains("Loading campaigns graph complete info: campaign 'x' is not supported"));
    // Names are compared exactly.
    EXPECT_FALSE(manager->HasCampaign("Sample_Main"));
    // One letter short of the real name, so a comparison by prefix would wrongly find it.
    EXPECT_FALSE(manager->HasCampaign("sample_mai"));
}

TEST_F(ManagerTest, SelectingACampaignMakesItCurrent) {
    // Comparing addresses shows that the lookups give the graph's own campaign and not a copy, so
    // changes made through the pointer reach the graph.
    EXPECT_EQ(manager->SelectCampaign("sample_side"), &Side());
    EXPECT_EQ(manager->data.currentCampaign, 1);
    EXPECT_EQ(manager->CurrentCampaignRef(), &Side());
    EXPECT_EQ(manager->GetCampaign("sample_main"), &Main());
    EXPECT_EQ(manager->GetFirstMainCampaign(), &Main());
    // A current index the campaigns do not reach is no campaign.
    manager->data.currentCampaign = 2;
    EXPECT_EQ(manager->CurrentCampaign(), nullptr);
    EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(ManagerTest, TheCurrentMissionIsEmptyOrALevelOfTheCurrentCampaign) {
    // A mission is held as a reference into a campaign's text pool, so this one has meaning only
    // together with the main campaign.
    const StdLib::PoolRef landing = Main().FindLevel(std::string_view("m01_landing"))->levelName;
    const StdLib::PoolRef empty;

    manager->SetCurrentMission(empty);  // with no campaign too
    EXPECT_TRUE(boxes.asserts.empty());

    // The fixture records a failed assertion and lets the call go on, so the test can also see
    // that the refused mission was not stored.
    manager->SetCurrentMission(landing);
    ASSERT_EQ(boxes.asserts.size(), 1u);
    EXPECT_THAT(boxes.asserts[0], testing::HasSubstr("data.currentCampaign != Campaigns::CampaignGraphStruct::noCampaignsSelected"));
    EXPECT_TRUE(manager->data.currentMission.IsEmpty());

    manager->SelectCampaign("sample_main");
    // This reference is not empty and a campaign is now selected, so only the level lookup can
    // refuse it.
    manager->SetCurrentMission(Main().name);  // a text of the campaign that names no level
    ASSERT_EQ(boxes.asserts.size(), 2u);
    EXPECT_THAT(boxes.asserts[1], testing::HasSubstr("GetCurrentCampaign()->FindLevel(currentMission_)"));
    EXPECT_TRUE(manager->data.currentMission.IsEmpty());

    manager->SetCurrentMission(landing);
    EXPECT_EQ(manager->data.currentMission, landing);
    manager->SetCurrentMission(empty);
    EXPECT_TRUE(manager->data.currentMission.IsEmpty());
    // Still two: neither setting a real level nor clearing the mission asserted.
    EXPECT_EQ(boxes.asserts.size(), 2u);
}

TEST_F(ManagerTest, CampaignMarks) {
    manager->LoadCompleteInfo("sample_side");
    EXPECT_TRUE(manager->data.campaigns[1].flag);

    // Marks become the opposite of the "main" marks: the main campaign's is unset.
    struct Case {
        const char* name;
        bool answer;
    };
    for (const Case& c : {Case{"sample_main", true}, Case{"sample_side", false}, Case{"x", true}}) {
        // Both flags are set again before each case to the reverse of what the call must leave, so
        // the checks prove that every call rewrites them, even the one for the unknown name, which
        // answers true.
        manager->data.campaigns[0].flag = true;
        manager->data.campaigns[1].flag = false;
        EXPECT_EQ(manager->CheckCampaignMark(c.name), c.answer) << c.name;
        EXPECT_FALSE(manager->data.campaigns[0].flag);
        EXPECT_TRUE(manager->data.campaigns[1].flag);
    }
}

TEST_F(ManagerTest, TheCheckerAnswersFromItsCampaignsLevels) {
    // The cast is unchecked and relies on loading having given this level a
    // LevelConditionsChecker; if another checker type is ever bound here, the cast must change
    // too.
    auto& checker = *static_cast<CampaignsManager::LevelConditionsChecker*>(Main().LevelAt(0).checker);
    const StdLib::PoolRef landing = Main().FindLevel(std::string_view("m01_landing"))->levelName;

    EXPECT_FALSE(checker.IsLevelComplete(landing));
    // A reference that matches no level counts as complete, and so does any level when the checker
    // has no campaign, though that case also asserts.
    EXPECT_TRUE(checker.IsLevelComplete(Main().name));  // names no level
    Main().CompleteLevel("m01_landing", 3);
    EXPECT_TRUE(checker.IsLevelComplete(landing));

    CampaignsManager::LevelConditionsChecker unbound;
    EXPECT_TRUE(unbound.IsLevelComplete(landing));
    ASSERT_EQ(boxes.asserts.size(), 1u);
    EXPECT_THAT(boxes.asserts[0], testing::HasSubstr("campaign"));
}

TEST_F(ManagerTest, QuestsAreNeverDoneAndEachIsReportedOnce) {
    auto& checker = *static_cast<CampaignsManager::LevelConditionsChecker*>(Main().LevelAt(0).checker);
    // Find does not add a missing text, so an empty reference here would mean that the sample no
    // longer names the quest.
    const StdLib::PoolRef quest = Main().charPool.Find("q_burn_bridge");
    const StdLib::PoolRef other = Main().charPool.Find("q_free_the_king");
    ASSERT_FALSE(quest.IsEmpty());
    ASSERT_FALSE(other.IsEmpty());

    EXPECT_FALSE(checker.IsQuestDone(quest));
    EXPECT_FALSE(checker.IsQuestDone(quest));
    EXPECT_FALSE(checker.IsQuestDone(other));
    const std::vector<xDebug::eReport> warnings = reports.Warnings();
    // Three questions give two warnings, because the repeated one about the first quest stays
    // silent. The record is kept per quest, as asking about the second still warns.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0].text, testing::HasSubstr("'q_burn_bridge'"));
    EXPECT_THAT(warnings[1].text, testing::HasSubstr("'q_free_the_king'"));

    // The ruins wait for a quest that must not be done: with no quest done, they open once the
    // landing and the river are complete.
    Main().CompleteLevel("m01_landing", 3);
    Main().CompleteLevel("m02_river", 3);
    EXPECT_TRUE(Main().FindLevel(std::string_view("m05_ruins"))->IsAvailable());
}

}  // namespace
