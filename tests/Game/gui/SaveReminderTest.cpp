// The common actions and the save reminder over the sample interface and a playing sample
// mission: leaving at once where there is nothing to save, rewinding a cut scene first, the
// reminder's three buttons, and a request settled by closing the reminder.
#include "Game/gui/SaveReminderDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/InterfaceFixture.h"
#include "GUI/SystemLevel/Windows/SystemMessage.h"
#include "Game/CSS/CSSManager.h"
#include "Game/CSS/RegisterCSS.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "Game/gui/GameGUIFrame.h"
#include "Game/gui/RegisterGUIActions.h"
#include "Game/gui/WorldQueries.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/app/Window.h"
#include "engine/net/Multiplayer.h"
#include "txml/Document.h"

namespace {

using Game::Ui::SaveReminderDialog;

constexpr int EV_QUIT = 16;
constexpr int EV_BACK_TO_MAIN_MENU = 7000107;
constexpr int EV_LOAD_MISSION_DLG = 7000094;

// The application is handed raw pointers to the provider and cursor members. They stay valid
// because gtest destroys the fixture only after TearDown, and TearDown resets the application.
class SaveReminderTest : public SaveLoadTest::SaveFixture {
protected:
    // The order matters: the old application state is dropped first, the platform is set from the
    // folders document, and only then is the application initialised. The reminder and the message
    // queue outlive a test, so they are reset here as well.
    void SetUp() override {
        SaveFixture::SetUp();
        Game::RegisterCSS();
        GuiTest::SetUpInterfaceLibrary();
        GUI::Application::ResetForTests();
        render.SetScreen(1024, 768, false);
        TXML::Document folders;
        // The ASSERT leaves SetUp at once, because Platform::Init on the next line needs the root
        // of this document.
        ASSERT_TRUE(provider.OpenTXML(folders, "/Folders.xml", TXML::Document::FormatAuto));
        ASSERT_NE(nullptr, GUI::Platform::Init(folders.GetRoot(), GUI::PLATFORM_PC));
        GUI::Application::Instance().Init(true, true, &cursor, &provider);
        Game::Ui::RegisterGUIActions();
        SaveReminderDialog::Instance().ResetForTests();
        Game::Ui::StdMessagesQueue::ResetForTests();
    }
    // The reminder is reset while the application still exists, and the base fixture is torn down
    // last because everything above was built on top of it.
    void TearDown() override {
        SaveReminderDialog::Instance().ResetForTests();
        Game::ResetGUIFrameForTests();
        Game::Multiplayer::Done();
        GUI::ResetSystemMessageActions();
        GUI::Application::ResetForTests();
        GUI::Platform::Reset();
        SaveFixture::TearDown();
    }

    // An action runs with no window, component or input event, so this reaches only those actions
    // that need none of them. The ASSERT leaves this helper but not the calling test, which goes
    // on after a missing action.
    static void Run(const char* action) {
        GUI::Action* found = GUI::ActionsManager::Instance().FindRegisteredAction(action);
        ASSERT_NE(found, nullptr) << action;
        found->ActionExecute(nullptr, nullptr, nullptr, nullptr);
    }
    static bool ReminderShown() { return GUI::Application::Instance().FindOpenWindow("SYSTEM_MSG") != nullptr; }
    // Boolean properties come back as "true" or "false" so that one string comparison serves both
    // kinds of value.
    static std::string Property(const char* component, const char* name) {
        GUI::PropertyValue value = GUI::Application::Instance().GetComponentPropertyValue("SYSTEM_MSG", component, name);
        return value.GetType() == GUI::VT_BOOL ? (value.GetBool() ? "true" : "false") : value.GetString();
    }
    // A click on the reminder's button as the library's button action does it.
    static void Click(const char* button, const char* systemAction) {
        GUI::Application& app = GUI::Application::Instance();
        GUI::BaseComponent* root = app.FindComponent("SYSTEM_MSG", "SYSTEM_MSG");
        GUI::BaseComponent* component = app.FindComponent("SYSTEM_MSG", button);
        ASSERT_TRUE(root && component) << button;
        // The message window is passed both as the first and as the second component, and the
        // button as the third, with no input event.
        GUI::ActionsManager::Instance().FindRegisteredAction(systemAction)->ActionExecute(root, root, component, nullptr);
    }
    static std::vector<std::string> SaveNames() {
        std::vector<std::string> names;
        for (const auto& save : Saves()) names.push_back(save.name);
        return names;
    }

    GuiTest::LayeredProvider provider;
    TestSupport::RecordingRender render;
    GuiTest::RecordingCursor cursor;
    GuiTest::Boxes boxes;
    // Only the listed events are recorded, in the order sent. An empty list in a test therefore
    // means none of these four, not that nothing was sent at all.
    KingdomsTest::EventRecorder events{EV_QUIT, EV_BACK_TO_MAIN_MENU, EV_LOAD_MISSION_DLG, 7100044};
};

TEST_F(SaveReminderTest, WithNothingToSaveTheActionsLeaveAtOnce) {
    Run("ExitGameAction");
    EXPECT_EQ(events.received, (std::vector<int>{EV_QUIT})) << "no scene with a location: the main menu";
    EXPECT_FALSE(Game::IsGUIVisible()) << "leaving the game stops drawing the interface";
    ASSERT_TRUE(PlaySample());
    // From here a mission is playing, so the absence of a location no longer explains leaving at
    // once; the multiplayer session does. TearDown ends the session with Multiplayer::Done.
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "1", nullptr);
    Run("ExitGameAction");
    Run("OpenMainMenuAction");
    // The first EV_QUIT is left over from the call before the mission. The two new entries come
    // from the two actions run since.
    EXPECT_EQ(events.received, (std::vector<int>{EV_QUIT, EV_QUIT, EV_BACK_TO_MAIN_MENU})) << "multiplayer";
    EXPECT_FALSE(Game::IsGUIVisible()) << "and it stays off";
    EXPECT_FALSE(ReminderShown());
    EXPECT_EQ(SaveReminderDialog::Instance().GetPendingAction(), nullptr);
    // The earlier events are dropped so that the last check lists just what the three following
    // actions send.
    events.received.clear();
    Run("OpenLoadWindowAction");
    Run("BackAction");
    Run("BackToMainMenuAction");
    // Three actions give four events, so at least one of them sends more than one. The comparison
    // fixes their order too.
    EXPECT_EQ(events.received, (std::vector<int>{EV_LOAD_MISSION_DLG, EV_LOAD_MISSION_DLG, 7100044, EV_BACK_TO_MAIN_MENU}));
}

TEST_F(SaveReminderTest, ACutSceneIsRewoundAndTheReminderFollowsItsEnd) {
    ASSERT_TRUE(PlaySample());
    Game::CSSManager* css = Game::GetCutSceneManager();
    ASSERT_NE(css, nullptr);
    // The state is set by hand, so no real cut scene has to run; the exit action only has to find
    // the manager playing.
    css->SetState(Game::CSSManager::STATE_PLAYING);
    Run("ExitGameAction");
    EXPECT_EQ(css->GetState(), Game::CSSManager::STATE_REWINDING);
    EXPECT_TRUE(SaveReminderDialog::Instance().IsWaitingForCutScene());
    EXPECT_FALSE(ReminderShown());
    // Going idle does not itself bring up the reminder here: the test sends the finishing event
    // separately, and the reminder is expected after that event.
    css->SetState(Game::CSSManager::STATE_IDLE);
    eEvent(SaveReminderDialog::EV_CUT_SCENE_FINISHED).Send();
    ASSERT_TRUE(ReminderShown());
    EXPECT_FALSE(SaveReminderDialog::Instance().IsWaitingForCutScene());
    EXPECT_EQ(Property("SYSTEM_MSG", "win_text"), "#uiIngameExitConfirmWithSave");
    EXPECT_EQ(Property("but_yes", "text"), "#uiSave");
    EXPECT_EQ(Property("but_ok", "text"), "#uiDonSave");
    EXPECT_EQ(Property("but_not", "text"), "#uiDonExit");
    // The captions and the actions are crossed in a way that is easy to misread: "ok" is the
    // button that leaves without saving, while "yes" saves first.
    EXPECT_EQ(GUI::GetSystemMessageActions().ok, "OnExitGameAction");
    EXPECT_EQ(GUI::GetSystemMessageActions().yes, "OnQuickSave");
    // Showing the reminder must not leave the game yet; the quit event may follow only once a
    // button has been chosen.
    EXPECT_TRUE(events.received.empty());
}

TEST_F(SaveReminderTest, SavingFirstAddsAQuickSaveThenLeaves) {
    ASSERT_TRUE(PlaySample());
    Run("ExitGameAction");
    ASSERT_TRUE(ReminderShown());
    EXPECT_TRUE(events.received.empty());
    // Checked before the click, so that the true result afterwards can only come from the quick
    // save.
    EXPECT_FALSE(Game::Ui::HasSavedGames(false));
    // The yes button is tied to the quick save alone. Leaving follows because the exit action is
    // still pending when the save is made, and it is cleared once it has run.
    Click("but_yes", "_SysMsg_Yes");
    // The whole list is compared, so exactly one save with this name must exist.
    EXPECT_EQ(SaveNames(), (std::vector<std::string>{"QuickSave-070309_14-05-09"}));
    EXPECT_TRUE(Game::Ui::HasSavedGames(false));
    EXPECT_FALSE(Game::Ui::HasSavedGames(true)) << "no campaign save";
    EXPECT_EQ(events.received, (std::vector<int>{EV_QUIT}));
    EXPECT_EQ(SaveReminderDialog::Instance().GetPendingAction(), nullptr);
}

TEST_F(SaveReminderTest, ClosingTheReminderUnsavedLeavesNothingPending) {
    ASSERT_TRUE(PlaySample());
    struct Case {
        const char* button;
        const char* systemAction;
        std::vector<int> sent;
    };
    // Both buttons close the reminder without saving. "No" sends nothing, since the player stays,
    // and "OK" sends the event of the action that was waiting.
    for (const Case& c : {Case{"but_not", "_SysMsg_No", {}}, Case{"but_ok", "_SysMsg_OK", {EV_BACK_TO_MAIN_MENU}}}) {
        events.received.clear();
        Run("OpenMainMenuAction");
        ASSERT_TRUE(ReminderShown()) << c.button;
        Click(c.button, c.systemAction);
        EXPECT_FALSE(ReminderShown());
        EXPECT_EQ(events.received, c.sent) << c.button;
        EXPECT_EQ(SaveReminderDialog::Instance().GetPendingAction(), nullptr) << c.button;
        // A quick save later (its hot key) saves and nothing more.
        Run("OnQuickSave");
        // If the settled request were still pending, this quick save would run it again: after
        // "OK" the list would hold EV_BACK_TO_MAIN_MENU twice, and after "No" it would no longer
        // be empty.
        EXPECT_EQ(events.received, c.sent) << c.button;
    }
}

TEST_F(SaveReminderTest, TheWindowsCloseButtonAsksTheReminder) {
    ASSERT_TRUE(PlaySample());
    auto* close = new xApp::eCloseEventData;
    // The event is a named local so that it is still alive when the handled flag is read after
    // Send. The test gives it the raw pointer and does not delete the data itself.
    const eEvent request(SaveReminderDialog::EV_CLOSE_REQUESTED, close);
    request.Send();
    // The flag is how the sender learns that the request was taken up, so the window need not
    // close by itself while the reminder is asking.
    EXPECT_TRUE(close->handled);
    EXPECT_TRUE(ReminderShown());
    EXPECT_TRUE(events.received.empty());
}

}  // namespace
