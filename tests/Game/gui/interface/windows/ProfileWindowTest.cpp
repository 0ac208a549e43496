// The profile window over the application's profiles: an empty list, creating a profile from the
// name box, refusing a taken name and a fifth profile, deleting the chosen profile after the
// question, choosing with the mouse and the arrow keys, and where it leads when done.
#include "Game/gui/interface/windows/ProfileWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Utility/Localize.h"
#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"

namespace {

using Game::Ui::ProfileWindow;

// Drives the profile window through its public calls and its registered actions, then reads the
// result back from the controls, the profile list and the recorded events. A test adds profiles
// first and then calls OpenProfiles(), whose argument decides which event closes the visit: 0 ends
// in EV_BACK_TO_MAIN_MENU and 1 in EV_CAMPAIGN_NEW. The helpers look at the live controls at each
// call, so they can be asked again after every step.
class ProfileWindowTest : public FrontEndTest::FrontEndOptions {
protected:
    static ProfileWindow& Window() { return *ProfileWindow::Instance(); }
    static bool Active(const char* control) { return Property("PROFILES", control, "active").GetBool(); }
    // Gives an empty string when no component has the focus, so a wrong focus shows up as a failed
    // comparison and not as a null access.
    static std::string Focused() {
        GUI::VisualComponent* focused = Window().GetVisualWindow()->GetFocusedComponent();
        return focused ? focused->GetName() : std::string();
    }
    static int Rows() { return ControlsListWrap("PROFILES", ProfileWindow::kList, false).GetItemsCount(); }
    static std::vector<std::string> Selected() {
        std::vector<std::string> names;
        ControlsListWrap("PROFILES", ProfileWindow::kList, false).GetSelectedItemNames(names, true);
        return names;
    }

    // Listens for both ways out of the window. Comparing the whole received list therefore also
    // proves that the other event was not sent.
    KingdomsTest::EventRecorder events{ProfileWindow::EV_CAMPAIGN_NEW, ProfileWindow::EV_BACK_TO_MAIN_MENU};
};

TEST_F(ProfileWindowTest, WithoutProfilesOnlyANewNameLeadsOn) {
    ASSERT_TRUE(Window().OpenProfiles(0));
    EXPECT_EQ(Rows(), 0);
    // Cancel is inactive as well: with an empty list the name box is the way on.
    for (const char* button : {"but_ok", "but_delete", "but_cancel"}) EXPECT_FALSE(Active(button)) << button;
    EXPECT_EQ(Focused(), ProfileWindow::kNameEdit);
    EXPECT_EQ(Window().GetChildText(ProfileWindow::kNameEdit), "Player") << "the default name";

    // Replaces the default name, so the active profile checked below can come from nowhere but the
    // text in the box.
    Window().SetChildText(ProfileWindow::kNameEdit, "Alice");
    Run("ProfilesWindow_Apply");
    EXPECT_EQ(Profiles().ActiveProfileName(), "Alice");
    EXPECT_FALSE(IsOpen("PROFILES"));
    EXPECT_EQ(events.received, (std::vector<int>{ProfileWindow::EV_BACK_TO_MAIN_MENU}));
    EXPECT_TRUE(std::filesystem::exists(profileFolder.Folder() / "profiles/profiles.list")) << "the list is saved";
}

TEST_F(ProfileWindowTest, ATakenNameAndAFifthProfileAreRefused) {
    // Each added profile becomes the active one, which is why Carol, the last, is found selected
    // on opening.
    for (const char* name : {"Alice", "Bob", "Carol"}) ASSERT_TRUE(Profiles().AddProfile(name));
    Window().OpenProfiles(0);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"Carol"})) << "the active profile";
    EXPECT_EQ(Focused(), "but_ok");

    struct Case {
        const char* name;
        const char* message;
    };
    // An empty name is answered with the same message as a taken one, and the window stays open in
    // both cases.
    for (const Case& c : {Case{"Alice", "#uiProfileExist"}, Case{"", "#uiProfileExist"}}) {
        Window().SetChildText(ProfileWindow::kNameEdit, c.name);
        Run("ProfilesWindow_CreateProfile");
        EXPECT_EQ(MessageText(), Localized(c.message)) << c.name;
        EXPECT_TRUE(IsOpen("PROFILES"));
    }
    // Dave goes straight into the profile list and makes 3 + 1 = 4. Eve is a free name, so her
    // refusal can come only from the limit and not from the name check.
    ASSERT_TRUE(Profiles().AddProfile("Dave"));
    Window().SetChildText(ProfileWindow::kNameEdit, "Eve");
    Run("ProfilesWindow_CreateProfile");
    EXPECT_EQ(MessageText(), Localized("#uiProfileCap"));
    // Covers all three refused attempts: none of them led out of the window.
    EXPECT_TRUE(events.received.empty());
}

TEST_F(ProfileWindowTest, DeletingTheChosenProfileLeavesNothingChosen) {
    for (const char* name : {"Alice", "Bob"}) ASSERT_TRUE(Profiles().AddProfile(name));
    Window().OpenProfiles(0);
    // This only puts the question and names the action behind its Yes button. Nothing is deleted
    // until that action is run below.
    Window().ConfirmDeleteProfile();
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "ProfilesWindow_OnDeleteProfile");
    Run("ProfilesWindow_OnDeleteProfile");
    // Slots count from 0, so Bob, added second, was in slot 1. Opening had chosen him as the
    // active profile.
    EXPECT_EQ(Profiles().Name(1), "");
    EXPECT_EQ(Rows(), 1);
    // Alice is still listed but is not chosen in Bob's place, so the buttons and the focus fall
    // back to the state of an empty list.
    EXPECT_TRUE(Selected().empty());
    for (const char* button : {"but_ok", "but_delete", "but_cancel"}) EXPECT_FALSE(Active(button)) << button;
    EXPECT_EQ(Focused(), ProfileWindow::kNameEdit);
}

TEST_F(ProfileWindowTest, TheArrowKeysChooseAndOkActivates) {
    for (const char* name : {"Alice", "Bob"}) ASSERT_TRUE(Profiles().AddProfile(name));
    Window().OpenProfiles(0);
    ASSERT_EQ(Window().SelectedProfileName(), "Bob");
    // Bob is in the last slot and so in the top row. Key 208 goes one row down to Alice and 200
    // goes back up. The row moves on the release of the key, and the result 2 is what the window
    // returns for a key it has used.
    EXPECT_EQ(Window().OnInput(Key(208, GUI::InputEvent::RELEASE)), 2);
    EXPECT_EQ(Window().SelectedProfileName(), "Alice") << "rows run from the last slot to the first";
    Window().OnInput(Key(200, GUI::InputEvent::RELEASE));
    EXPECT_EQ(Window().SelectedProfileName(), "Bob");
    // Moves to Alice again, because Bob is already active and applying him would not show that the
    // chosen row is what counts.
    Window().OnInput(Key(208, GUI::InputEvent::RELEASE));
    Run("ProfilesWindow_Apply");
    EXPECT_EQ(Profiles().ActiveProfileName(), "Alice");
}

TEST_F(ProfileWindowTest, CancelOnTheWayToANewCampaignStillLeadsThere) {
    ASSERT_TRUE(Profiles().AddProfile("Alice"));
    // The 1 marks the visit as a step towards a new campaign. Cancelling keeps that target and
    // does not fall back to the main menu.
    Window().OpenProfiles(1);
    Run("ProfilesWindow_Cancel");
    EXPECT_FALSE(IsOpen("PROFILES"));
    EXPECT_EQ(events.received, (std::vector<int>{ProfileWindow::EV_CAMPAIGN_NEW}));
}

}  // namespace
