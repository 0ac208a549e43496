// The main menu and the campaign menu over the sample's campaigns: "continue" and the new-campaign
// question follow the profile's progress without changing the campaigns, the first showing builds
// the in-game window once, and the menus' keys.
#include "Game/gui/interface/windows/MainMenuWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/gui/interface/windows/CampaignWindow.h"
#include "Game/gui/interface/windows/CanContinueCampaign.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "Game/gui/interface/windows/MainGameWindow.h"

namespace {

using Game::Ui::CampaignWindow;
using Game::Ui::MainMenuWindow;

// Checks what the main menu and the campaign menu offer when the player's progress is kept in the
// profile and not in the loaded campaigns. A test first puts the profile in a known state, then
// shows a menu, runs an action by name or sends keys, and compares the recorded game-state events.
// Snapshots of the level states, taken before and after, guard the rule that asking about progress
// must leave the campaigns untouched.
class MainMenuWindowTest : public FrontEndTest::FrontEndCampaigns {
protected:
    // Reads the property from the campaign menu, so CampaignWindow::Show has to come first for the
    // value to reflect the current profile.
    static bool Active(const char* control) { return Property("MENU_CAMPAIGN", control, "active").GetBool(); }
    // The level states of every campaign, in campaign and slot order.
    static std::vector<int> LevelStates() {
        // The states go into one flat list, so a single comparison of two snapshots notices a
        // change in any level of any campaign.
        std::vector<int> states;
        for (int c = 0; c < Campaigns().CampaignCount(); ++c)
            for (int l = 0; l < Campaigns().CampaignAt(c).LevelCount(); ++l)
                states.push_back(Campaigns().CampaignAt(c).LevelAt(l).state);
        return states;
    }
    // The profile completed the first level of the main campaign; the campaigns are reset.
    static void GiveProgress() {
        // The order matters: the level is completed in the campaigns, the result is copied into
        // the profile's statistics, and only then are the campaigns reset. Resetting earlier would
        // leave nothing to copy. Afterwards the progress exists in the profile alone.
        Main().CompleteLevel("m01_landing", 3);
        Campaigns().StoreStatistics(Profiles().GetProfile().Statistics());
        Campaigns().ResetCampaigns();
    }
    // Returns an empty string when no component has the focus, so a comparison with a button name
    // fails in the ordinary way instead of reading through a null pointer.
    static std::string Focused(GUI::LogicWindow& window) {
        GUI::VisualComponent* focused = window.GetVisualWindow()->GetFocusedComponent();
        return focused ? focused->GetName() : std::string();
    }
};

TEST_F(MainMenuWindowTest, WithoutProgressANewCampaignStartsAtOnce) {
    const std::vector<int> before = LevelStates();
    EXPECT_FALSE(Game::Ui::CanContinueCampaign());
    ASSERT_TRUE(CampaignWindow::Show());
    EXPECT_FALSE(Active("but_continue"));
    EXPECT_FALSE(Active("but_load_campaign")) << "the profile has no campaign save";
    // Without progress there is nothing to ask about: the action sends the new-campaign event
    // itself and no message window opens.
    Run("StartNewCampaignAction");
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evCampaignNew.id}));
    EXPECT_FALSE(IsOpen("SYSTEM_MSG"));
    EXPECT_EQ(LevelStates(), before);
}

TEST_F(MainMenuWindowTest, WithProgressANewCampaignAsksHowToStart) {
    GiveProgress();
    // Taken after GiveProgress has reset the campaigns, so this is the state without the completed
    // level. If CanContinueCampaign loaded the profile's progress and left it there, the first
    // level would differ.
    const std::vector<int> before = LevelStates();
    EXPECT_TRUE(Game::Ui::CanContinueCampaign());
    EXPECT_EQ(LevelStates(), before) << "the profile's progress is not left in the campaigns";
    ASSERT_TRUE(CampaignWindow::Show());
    EXPECT_TRUE(Active("but_continue"));

    Run("StartNewCampaignAction");
    EXPECT_TRUE(events.received.empty());
    ASSERT_TRUE(IsOpen("SYSTEM_MSG"));
    EXPECT_EQ(MessageText(), Localized("#uiCampaignNewProfLabel"));
    // The question uses three buttons of the general message window, each with an action name. An
    // empty name means that the button runs nothing further, so cancelling needs no handler.
    const GUI::SystemMessageActions& actions = GUI::GetSystemMessageActions();
    EXPECT_EQ(actions.ok, "OnStartNewCampaignAction");
    EXPECT_EQ(actions.yes, "OnCreateNewProfile");
    EXPECT_EQ(actions.no, "") << "No only closes the question";
    for (const char* button : {"but_ok", "but_yes", "but_not"})
        EXPECT_TRUE(Property("SYSTEM_MSG", button, "visible").GetBool()) << button;
    // The buttons carry captions of their own for this question, so but_ok and but_yes here are
    // two ways to start and not the usual pair of OK and Yes.
    EXPECT_EQ(Property("SYSTEM_MSG", "but_ok", "text").GetString(), Localized("#uiCampaignNewRenProf"));
    EXPECT_EQ(Property("SYSTEM_MSG", "but_yes", "text").GetString(), Localized("#uiCreate_hint"));
    EXPECT_EQ(Property("SYSTEM_MSG", "but_not", "text").GetString(), Localized("#uiStdCancel"));

    // The names are taken from the message and not written out again, so this also proves that the
    // stored actions can be run. The first starts in the present profile; the second leads to
    // choosing a new one. Neither may alter the level states.
    Run(actions.ok.c_str());
    Run(actions.yes.c_str());
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evCampaignNew.id, GameStates::evCampaignNewSelectProfile.id}));
    EXPECT_EQ(LevelStates(), before);
}

TEST_F(MainMenuWindowTest, ProgressAnotherRunStoredAfterThisOneReadTheProfileIsOffered) {
    // Another run of Alice wins the landing after this run read her profile: the menu asks on the
    // profile as the disk holds it, so it offers to continue and asks before a new campaign.
    const StdLib::UID id = LandingWonByAnotherRun();
    // The snapshot follows the other run's win, so the comparison below covers just what
    // CanContinueCampaign does in this run.
    const std::vector<int> before = LevelStates();
    EXPECT_TRUE(Game::Ui::CanContinueCampaign());
    EXPECT_EQ(LevelStates(), before);
    // Asking has a side effect on the profile, though not on the campaigns: the entry stored by
    // the other run is now in this run's statistics. The matching id shows that it is that very
    // entry and not a new one made here.
    const Game::CampaignStatisticInfo* taken = Profiles().GetProfile().Statistics().FindCampaign("sample_main");
    ASSERT_NE(taken, nullptr) << "this run's profile took the other run's entry";
    EXPECT_EQ(taken->id, id);
    ASSERT_TRUE(CampaignWindow::Show());
    EXPECT_TRUE(Active("but_continue"));
    Run("StartNewCampaignAction");
    EXPECT_TRUE(events.received.empty()) << "no new campaign over the landing without asking";
    EXPECT_TRUE(IsOpen("SYSTEM_MSG"));
}

TEST_F(MainMenuWindowTest, TheFirstShowingBuildsTheInGameWindowOnce) {
    // The first showing opens the in-game window and closes it again, then leaves the main menu on
    // top. FirstShow turns false in the course of this and is what keeps the step from being
    // repeated.
    ASSERT_TRUE(MainMenuWindow::Show());
    EXPECT_FALSE(MainMenuWindow::FirstShow()) << "the in-game window was shown";
    EXPECT_FALSE(IsOpen("GAME_WINDOW")) << "and closed again";
    EXPECT_EQ(GUI::Application::Instance().GetTopWindowName(), "MENU_MAIN");
    EXPECT_EQ(Property("MENU_MAIN", "MENU_MAIN", "current_profile").GetString(), "Alice");

    // The in-game window is opened by hand before the second showing. Had the building step run
    // again, it would have closed this window.
    ASSERT_TRUE(Game::Ui::MainGameWindow::Instance()->OpenInGame());
    MainMenuWindow::Show();
    EXPECT_TRUE(IsOpen("GAME_WINDOW")) << "later showings leave the in-game window alone";
}

TEST_F(MainMenuWindowTest, EscapeAndBackspaceGoBackOnlyFromTheCampaignMenu) {
    ASSERT_TRUE(MainMenuWindow::Show());
    MainMenuWindow& menu = *MainMenuWindow::Instance();
    // Codes 1 and 14 are Escape and Backspace. The main menu answers 2 for both press and release,
    // so it takes the keys, but it sends no event because there is nowhere to go back to.
    for (uint32_t code : {1u, 14u}) {
        EXPECT_EQ(menu.OnInput(Key(code, GUI::InputEvent::PRESS)), 2);
        EXPECT_EQ(menu.OnInput(Key(code, GUI::InputEvent::RELEASE)), 2);
    }
    EXPECT_TRUE(events.received.empty());

    ASSERT_TRUE(CampaignWindow::Show());
    EXPECT_FALSE(IsOpen("MENU_MAIN")) << "every other window is closed";
    // The same two keys now send one event each, which gives two equal entries in the list.
    for (uint32_t code : {1u, 14u}) Tap(*CampaignWindow::Instance(), code);
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evBackToMainMenu.id, GameStates::evBackToMainMenu.id}));

    // Kind 2 is an input that is not a key. The menu answers 0 to it, in contrast to the 2 it
    // gives for keys it takes.
    GUI::InputEvent mouse;
    mouse.kind = 2;
    EXPECT_EQ(CampaignWindow::Instance()->OnInput(mouse), 0) << "only keys are the menu's";
}

TEST_F(MainMenuWindowTest, UpAndDownMoveTheFocusOnRelease) {
    ASSERT_TRUE(CampaignWindow::Show());
    CampaignWindow& menu = *CampaignWindow::Instance();
    // The focus is set explicitly, so the test does not depend on which button the menu focuses
    // when it is shown.
    menu.GetVisualWindow()->SetFocusedComponentByName("but_new_campaign");
    // Code 208 is Down and 200 is Up. Down is checked only for leaving the button, not for where
    // it lands, so the order of the buttons may change; Up must then return to the starting point.
    menu.OnInput(Key(208, GUI::InputEvent::PRESS));
    EXPECT_EQ(Focused(menu), "but_new_campaign") << "the press does nothing";
    menu.OnInput(Key(208, GUI::InputEvent::RELEASE));
    EXPECT_NE(Focused(menu), "but_new_campaign");
    menu.OnInput(Key(200, GUI::InputEvent::RELEASE));
    EXPECT_EQ(Focused(menu), "but_new_campaign");

    menu.GetVisualWindow()->SetFocusedComponentByName("but_back");
    // Code 28 is Enter. The event it causes is that of the focused but_back, which shows that the
    // key acts through the focus and has no fixed meaning of its own.
    Tap(menu, 28);
    EXPECT_EQ(events.received, (std::vector<int>{GameStates::evBackToMainMenu.id})) << "Enter clicks the focused button";
}

}  // namespace
