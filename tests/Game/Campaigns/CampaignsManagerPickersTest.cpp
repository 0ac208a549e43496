// The loading screen's splash image and tip: drawn from the local generator, with the warning
// when the graph has nothing to show.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CampaignsManagerFixture.h"

namespace {

constexpr const char* kWarning = "WARNING!!! Check icon names for SplashScreens in \"Levels/CampaignGraph.xml\"";

class PickersTest : public CampaignTest::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        manager = LoadSample();
        reports.Clear();
        xRnd::std.SetState(12345);
    }
    // The index the local generator draws next from `count`, the generator left as it was.
    static int NextDraw(int count) {
        xRnd::eGenerator copy = xRnd::std;
        return static_cast<int>(copy.Rand(static_cast<uint32_t>(count)));
    }
    Campaigns::Campaign& Main() { return manager->CampaignAt(0); }
    Campaigns::Campaign& Side() { return manager->CampaignAt(1); }
};

TEST_F(PickersTest, SplashScreensComeFromTheLevelsCampaignElseFromTheGraph) {
    const char* mainImages[] = {"splash_main_1", "splash_main_2"};
    const char* graphImages[] = {"splash_common_1", "splash_common_2"};
    for (int round = 0; round < 6; ++round) {
        std::string expected = mainImages[NextDraw(2)];
        EXPECT_EQ(manager->GetRandomSplashScreen("m03_gold_mine"), expected);
        expected = "splash_side";
        EXPECT_EQ(manager->CheckSplashIcons("s02_keep"), expected);
        expected = graphImages[NextDraw(2)];
        EXPECT_EQ(manager->GetRandomSplashScreen("no_such_level"), expected);
    }
    // A campaign without images of its own leaves the choice to the graph.
    Side().imagesVector.Clear();
    const std::string expected = graphImages[NextDraw(2)];
    EXPECT_EQ(manager->GetRandomSplashScreen("s01_crossing"), expected);
    EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(PickersTest, TipsComeFromTheCampaignElseFromTheGraph) {
    const char* mainTips[] = {"TIP_MAIN_BRIDGES", "TIP_MAIN_GOLD"};
    const char* graphTips[] = {"TIP_SAVE_OFTEN", "TIP_HEROES_CARRY_ON", "TIP_CROWNS"};
    for (int round = 0; round < 6; ++round) {
        std::string expected = mainTips[NextDraw(2)];
        EXPECT_EQ(manager->GetRandomTip(&Main()), expected);
        expected = graphTips[NextDraw(3)];
        EXPECT_EQ(manager->GetRandomTip(&Side()), expected);  // the side campaign has no tips
        expected = graphTips[NextDraw(3)];
        EXPECT_EQ(manager->GetRandomTip(nullptr), expected);
    }
    EXPECT_TRUE(reports.Texts().empty());
}

TEST_F(PickersTest, AnEmptyGraphEntryGivesTheWarningAndAnEmptyCampaignTipDoesNot) {
    Campaigns::CampaignGraphStruct& graph = manager->data;
    graph.tips.Clear();
    graph.tips.Add(StdLib::PoolRef());
    graph.splashScreens.Clear();
    graph.splashScreens.Add(StdLib::PoolRef());
    Main().splashTips.Clear();
    Main().splashTips.Add(StdLib::PoolRef());

    EXPECT_TRUE(manager->GetRandomTip(&Main()).empty());
    EXPECT_TRUE(reports.Texts().empty());
    EXPECT_TRUE(manager->GetRandomTip(nullptr).empty());
    EXPECT_TRUE(manager->GetRandomSplashScreen("no_such_level").empty());
    // With nothing at all to draw from, too.
    graph.tips.Clear();
    graph.splashScreens.Clear();
    EXPECT_TRUE(manager->GetRandomTip(nullptr).empty());
    EXPECT_TRUE(manager->GetRandomSplashScreen("no_such_level").empty());
    EXPECT_THAT(reports.Texts(), testing::ElementsAre(kWarning, kWarning, kWarning, kWarning));
    for (const xDebug::eReport& report : reports.Reports()) EXPECT_EQ(report.level, 0);
}

}  // namespace
