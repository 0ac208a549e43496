// The campaign select window over the sample's two campaigns: listed from scratch with nothing
// chosen, confirming without a choice, choosing the second campaign, confirming the current one,
// and the load dialog's double request.
#include "Game/gui/interface/windows/CampaignSelectWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"

namespace {

using Game::Ui::CampaignSelectWindow;

// Fixture that reaches the window and its list. The list wrapper is fetched anew at each call, so
// no test holds on to one across a new showing.
class CampaignSelectWindowTest : public FrontEndTest::FrontEndCampaigns {
protected:
    static CampaignSelectWindow& Window() { return *CampaignSelectWindow::Instance(); }
    static ControlsListWrap List() { return Game::Ui::BasicWindow::GetList(Window(), CampaignSelectWindow::kList, false); }
};

TEST_F(CampaignSelectWindowTest, ConfirmingWithoutAChoiceSaysSo) {
    // A campaign is made current beforehand so that Show has something to clear; the null check
    // below would otherwise prove nothing.
    Campaigns().SelectCampaign("sample_main");
    ASSERT_TRUE(Window().Show(Campaigns()));
    ASSERT_TRUE(Window().Show(Campaigns())) << "a second showing lists again from scratch";
    EXPECT_EQ(Campaigns().GetCurrentCampaign(), nullptr);
    // Two showings must still give two items; appending to the old list would give four.
    EXPECT_EQ(List().GetItemsCount(), 2);
    EXPECT_FALSE(List().HasSelectedItems());
    ASSERT_EQ(Window().ListedNames().Size(), 2);
    EXPECT_EQ(Window().ListedNames()[0], "sample_main");
    EXPECT_EQ(Window().ListedNames()[1], "sample_side");

    Run("OpenCampaignStrategicMapAction");
    EXPECT_EQ(MessageText(), "Campaign not selected!");
    EXPECT_EQ(MessageTitle(), "Error!");
    EXPECT_EQ(Campaigns().GetCurrentCampaign(), nullptr);
    std::vector<std::string> tags;
    // Index 1 is the second item, so its tag must match ListedNames()[1], "sample_side".
    List().SelectItem(1, false);
    List().GetSelectedItemNames(tags, true);
    EXPECT_EQ(tags, (std::vector<std::string>{"sample_side"})) << "item i is listed name i";
    EXPECT_TRUE(events.received.empty());
}

TEST_F(CampaignSelectWindowTest, TheChosenCampaignBecomesCurrent) {
    ASSERT_TRUE(Window().Show(Campaigns()));
    List().SelectItem(1, false);
    Run("OpenCampaignStrategicMapAction");
    ASSERT_NE(Campaigns().GetCurrentCampaign(), nullptr);
    EXPECT_EQ(Campaigns().GetCurrentCampaign()->Name(), "sample_side");
    // Confirming sends the event but leaves the window open; closing it is not the action's work.
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evSelectCampaignMission.id}));
    EXPECT_TRUE(IsOpen("CAMPAIGN_SELECT"));

    // The current campaign is kept as it is (its current mission too).
    Campaigns().data.currentMission = Campaigns().GetCurrentCampaign()->LevelAt(0).levelName;
    // The mission set just above acts as a marker: choosing the same campaign afresh could lose
    // it, while the event must still be sent a second time.
    Run("OpenCampaignStrategicMapAction");
    EXPECT_EQ(Campaigns().data.currentMission, Campaigns().GetCurrentCampaign()->LevelAt(0).levelName);
    EXPECT_EQ(events.received.size(), 2u);
}

TEST_F(CampaignSelectWindowTest, TheLoadDialogIsAskedForTwice) {
    Run("OpenCampaignLoadDlgAction");
    // The whole list is compared, so one request would fail as surely as three. Each request
    // carries the value 1, and the window need not be shown first.
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evLoadCampaignDlg.id, GameStates::evLoadCampaignDlg.id}));
    EXPECT_EQ(ints, (std::vector<int>{1, 1}));
}

}  // namespace
