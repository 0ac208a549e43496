// The briefing over the sample's main campaign: a movie-only current level starts at once, the
// texts fall back to the plain name, and a second start asks for an empty location.
#include "Game/gui/interface/windows/BriefingWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"

namespace {

using Game::Ui::BriefingWindow;

class BriefingWindowTest : public FrontEndTest::FrontEndCampaigns {
protected:
    static BriefingWindow& Window() { return *BriefingWindow::Instance(); }
    static void MakeCurrent(const char* level) {
        Campaigns().SelectCampaign("sample_main");
        Campaigns().SetCurrentMission(Main().FindLevel(std::string_view(level))->levelName);
    }
};

TEST_F(BriefingWindowTest, AMovieOnlyCurrentLevelStartsAtOnce) {
    MakeCurrent("m04_interlude");
    // The name passed is not what decides: the manager's current mission is.
    EXPECT_TRUE(Window().Show(xScene::eLocation("campaign_main/m04_interlude:m04_interlude"), "m01_landing"));
    EXPECT_FALSE(IsOpen("BRIEFING"));
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evLoadSelectedMission.id}));
    EXPECT_EQ(locations, (std::vector<std::string>{"campaign_main/m04_interlude:m04_interlude"}));
}

TEST_F(BriefingWindowTest, TheTextsFallBackToTheNameAndASecondStartIsEmpty) {
    MakeCurrent("m02_river");
    ASSERT_TRUE(Window().Show(xScene::eLocation("sample_main/m02_river_crossing:m02_river"), "m02_river"));
    EXPECT_TRUE(IsOpen("BRIEFING"));
    EXPECT_TRUE(events.received.empty());
    EXPECT_EQ(Property("BRIEFING", "title", "caption").GetString(), "m02_river");
    EXPECT_EQ(Property("BRIEFING", "description", "caption").GetString(), "m02_river");

    Run("StartSelectedCampaignMissionAction");
    Run("StartSelectedCampaignMissionAction");
    EXPECT_EQ(locations, (std::vector<std::string>{"sample_main/m02_river_crossing:m02_river", ":"}));
}

}  // namespace
