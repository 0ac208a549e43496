// The main game window's keyboard, fed recorded input: shortcuts act on release; a mouse press is
// passed on; a waiting message takes Space, the waiting-players window leaves only Escape; the F
// keys need an own selection; Delete is never consumed; the Alt keys hold the bar mode. And the
// registration of its 33 actions, in order.
#include "Game/gui/interface/windows/MainGameWindowKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/gui/interface/bars/SceneBars.h"
#include "Game/gui/interface/windows/GameWindowActions.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "Game/gui/interface/windows/frames/IngameChatPanel.h"
#include "Game/gui/interface/windows/multiplayer/WaitingPlayersWindow.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneEvents.h"
#include "support/BoxCapture.h"

namespace {

using Game::Ui::IngameChatPanel;
using Game::Ui::MainGameWindow;
namespace Keys = Game::Ui::GameKeys;

// Counts closed messages from its construction on. It subscribes to that one event, so the handler
// need not look at what it receives.
class MessageClosings : public eEventable {
public:
    MessageClosings() { SetHandler(Game::Ui::StdMessagesQueue::EV_MESSAGE_CLOSED, true); }
    void HandleEvent(const eEvent&) override { ++count; }
    int count = 0;
};

// The tests hand events straight to ProcessInput and read its result together with the state
// behind it: 0 means the key is passed on, 2 that the window took it. Both matter, because a key
// can be taken without being acted on, as under the waiting-players window.
class MainGameWindowKeysTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        // Runs the periodic update once, so the keys meet a window that has been through its first
        // update.
        Update();
    }
    static int Press(uint32_t code, uint32_t modifiers = 0) { return Send(code, GUI::InputEvent::PRESS, modifiers); }
    static int Release(uint32_t code, uint32_t modifiers = 0) { return Send(code, GUI::InputEvent::RELEASE, modifiers); }
    // The flags tell a press from a release. The modifiers are set on the finished event, so a
    // test can hold Ctrl or Alt without sending that key itself.
    static int Send(uint32_t code, uint32_t flags, uint32_t modifiers) {
        GUI::InputEvent key = Key(code, flags);
        key.modifiers = modifiers;
        return Window().ProcessInput(key);
    }
    static IngameChatPanel& Chat() { return Window().GetChatPanel(); }
};

TEST_F(MainGameWindowKeysTest, TheChatKeyActsOnReleaseAndEscapeClosesTheOpenChat) {
    EXPECT_EQ(Press(Keys::KEY_T), 0);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Hidden) << "nothing until the key is released";
    EXPECT_EQ(Release(Keys::KEY_T), 2);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Input);
    // Escape closes the chat opened by T. The two releases of T after it show that T alone also
    // works as a switch: the first opens the chat, the second closes it.
    EXPECT_EQ(Release(Keys::KEY_ESCAPE), 2);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Hidden);
    EXPECT_EQ(Release(Keys::KEY_T), 2);
    EXPECT_EQ(Release(Keys::KEY_T), 2);
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Hidden) << "a second release closes it";
}

TEST_F(MainGameWindowKeysTest, KeysThatDoNothingHereArePassedOn) {
    // Sets the purse to 50 gold for the E and Q cases below, which are to be passed on at that
    // amount.
    Kingdom()->Set(Game::TreasureKeeper::MONEY, 50.0f);
    // One row per input with its own kind, since mouse buttons and the wheel are not keyboard
    // events. The text in what is printed on a failure to tell which row it was.
    struct Case {
        const char* what;
        uint32_t code, flags, modifiers, kind;
    };
    const Case cases[] = {
        {"a mouse press, after the controls", GUI::InputEvent::LEFT_BUTTON, GUI::InputEvent::PRESS, 0, GUI::InputEvent::MOUSE},
        {"a right mouse press", GUI::InputEvent::RIGHT_BUTTON, GUI::InputEvent::PRESS, 0, GUI::InputEvent::MOUSE},
        {"a wheel", 0, 0, 0, GUI::InputEvent::WHEEL},
        {"E pressed", Keys::KEY_E, GUI::InputEvent::PRESS, 0, GUI::InputEvent::KEYBOARD},
        {"E released with 50 gold", Keys::KEY_E, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"Q released with 50 gold", Keys::KEY_Q, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"F1 without an own selection", Keys::KEY_F1, GUI::InputEvent::PRESS, 0, GUI::InputEvent::KEYBOARD},
        {"F12 without an own selection", Keys::KEY_F12, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"Delete", Keys::KEY_DELETE, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"G without dead heroes", Keys::KEY_G, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"L without a hall of lords", Keys::KEY_L, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
        {"F5 without Ctrl", Keys::KEY_F5, GUI::InputEvent::RELEASE, 0, GUI::InputEvent::KEYBOARD},
    };
    for (const Case& c : cases) {
        // Built by hand and not through Send, because the kind varies from row to row.
        GUI::InputEvent event;
        event.code = c.code;
        event.flags = c.flags;
        event.modifiers = c.modifiers;
        event.kind = c.kind;
        EXPECT_EQ(Window().ProcessInput(event), 0) << c.what;
    }
}

TEST_F(MainGameWindowKeysTest, TheGameSpeedKeysStepTheCounter) {
    // The value is kept as text and compared with itself later, so the test does not depend on the
    // starting speed: one step up must change it, and one step down must bring it back.
    const std::string before = Property("GAME_WINDOW", "COUNTER_game_speed", "value").GetString();
    EXPECT_EQ(Release(Keys::KEY_NUMPADADD), 2);
    EXPECT_NE(Property("GAME_WINDOW", "COUNTER_game_speed", "value").GetString(), before);
    EXPECT_EQ(Release(Keys::KEY_NUMPADSUB), 2);
    EXPECT_EQ(Property("GAME_WINDOW", "COUNTER_game_speed", "value").GetString(), before);
}

TEST_F(MainGameWindowKeysTest, WhileAMessageWaitsSpaceClosesItInsteadOfPausing) {
    // Has to exist before the message closes, or the event would be missed. A count of exactly 1
    // also rules out a second closing from the same key.
    MessageClosings closings;
    Game::Ui::ShowAdvisorMessage("adviser", "short", "IMG_TAXER");
    // The message is queued first; after the update the queue is busy, which is the state in which
    // Space changes its meaning.
    Update();
    ASSERT_TRUE(Game::Ui::StdMessagesQueue::Instance().IsBusy());
    EXPECT_EQ(Press(Keys::KEY_SPACE), 0) << "the pause button's key is not offered";
    EXPECT_EQ(Release(Keys::KEY_SPACE), 2);
    EXPECT_EQ(closings.count, 1);
    EXPECT_FALSE(Game::Ui::StdMessagesQueue::Instance().IsBusy());
}

TEST_F(MainGameWindowKeysTest, WithTheWaitingWindowOnlyEscapeWorks) {
    // The session is started before the window is shown, and the base TearDown ends it.
    StartMultiplayer();
    Window().GetWaitingPlayersWindow().Show();
    ASSERT_TRUE(Window().GetWaitingPlayersWindow().IsShown());
    EXPECT_EQ(Release(Keys::KEY_T), 2) << "taken";
    EXPECT_EQ(Chat().GetMode(), IngameChatPanel::Hidden) << "and not acted on";
    // Delete is otherwise passed on with 0, so the 2 here comes from the waiting-players window.
    EXPECT_EQ(Release(Keys::KEY_DELETE), 2);
    Window().GetWaitingPlayersWindow().Hide();
}

TEST_F(MainGameWindowKeysTest, QuickSaveAndLoadAreSinglePlayOnly) {
    StartMultiplayer();
    // Both carry Ctrl, so the 0 comes from the running multiplayer session and not from a missing
    // modifier, unlike the plain F5 in the table above.
    EXPECT_EQ(Release(Keys::KEY_F5, GUI::InputEvent::CONTROL), 0);
    EXPECT_EQ(Release(Keys::KEY_F9, GUI::InputEvent::CONTROL), 0);
}

TEST_F(MainGameWindowKeysTest, AnAltKeyHoldsTheBarsInModeZeroUntilReleased) {
    // A scene gets its extenders when it is created, so the bars are registered first and the
    // scene is then closed and made anew. Without that, Get() would find no bars in the old scene.
    Utility::RegisterSceneExtender<Game::Ui::SceneBars>(1);
    xScene::Close();
    new xScene::eScene(true);
    Game::Ui::SceneBars* bars = Game::Ui::SceneBars::Get();
    ASSERT_NE(bars, nullptr);
    // Starts in a mode other than the held one, so both the switch on the press and the return on
    // the release can be seen.
    bars->SetMode(Game::Ui::HBVM_OVER_CURSORS);
    EXPECT_EQ(Press(Keys::KEY_LALT, GUI::InputEvent::ALT), 2);
    EXPECT_EQ(bars->GetMode(), Game::Ui::HBVM_ALL);
    EXPECT_EQ(Release(Keys::KEY_LALT, GUI::InputEvent::ALT), 2);
    EXPECT_EQ(bars->GetMode(), Game::Ui::HBVM_OVER_CURSORS);
    EXPECT_EQ(Press(Keys::KEY_RALT, GUI::InputEvent::ALT), 2);
    EXPECT_EQ(bars->GetMode(), Game::Ui::HBVM_ALL);
    Release(Keys::KEY_DELETE);  // another key reaching the hold ends it as a release would
    EXPECT_EQ(bars->GetMode(), Game::Ui::HBVM_OVER_CURSORS);
}

TEST_F(MainGameWindowKeysTest, TheWindowRegistersItsThirtyThreeActionsInOrder) {
    TestSupport::BoxCapture boxes;
    // Registering a second time makes every action already known report itself in a message box,
    // and the order of the boxes gives the order of registration.
    Game::Ui::RegisterGameWindowActions();  // the interface registered them once already
    std::vector<std::string> names;
    for (const auto& box : boxes.Boxes()) {
        const std::string& text = box.text;
        const std::size_t from = text.find("Action ");
        const std::size_t to = text.find(" already registered!");
        // Cuts out the name between the two fixed parts; 7 is the length of "Action ". In "Action
        // InventAction already registered!" from is 0 and to is 19, which leaves the 12 characters
        // from position 7. Boxes with other text are skipped.
        if (from != std::string::npos && to != std::string::npos) names.push_back(text.substr(from + 7, to - from - 7));
    }
    // Compared as a whole and letter for letter, so a missing, added, renamed or moved action
    // fails the test. Whoever adds an action has to add its name here at the same place.
    const std::vector<std::string> expected = {
        "OpenIngameMenuAction", "SelectMyCastleAction", "CreateFlagAction", "SetFlagCostAction", "DeleteFlagAction",
        "RecruitHeroAction", "BuildUpgradeAction", "ActivateMTowerAction", "CheckActivateMTowerAction",
        "ActivateBuildSpellAction", "CheckActivateBuildSpellAction", "CastleMenuItemClickAction",
        "CastleMenuBuildCancelAction", "CheckBuildAvailableAction", "CheckBuildUpgradebleAction", "CheckRecruitAction",
        "CheckInventionAction", "CheckBuildSpellAction", "InventAction", "BuildSpellAction", "FocusOnFlagTargetAction",
        "FocusCameraOnSelectionAction", "CheckFlagHasTargetAction", "CheckMoneyAction", "IncreaseFlagRewardAction",
        "BuildInZoneAction", "CheckBuildInZoneAction", "SelectedEntityMouseExitAction", "SelectedEntityMouseEnterAction",
        "CheckGraveyardResurrectAction", "GraveyardResurrectAction", "UpgradeUnitAction", "CheckUpgradeUnitAction"};
    EXPECT_EQ(names, expected);
}

TEST(GameWindowActionsText, UserDataIsReadAsALeadingDecimalInteger) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks are skipped, one sign is accepted, and reading stops at the first character
    // that is no digit, so "  -25x" gives -25. Text without leading digits gives 0, and numbers
    // too large stop at the limits of int. The lowest int is written as a difference because
    // 2147483648 does not fit a 32-bit int literal.
    for (const Case& c : {Case{"100", 100}, Case{"  -25x", -25}, Case{"+7", 7}, Case{"abc", 0}, Case{"", 0}, Case{"99999999999", 2147483647},
                          Case{"-99999999999", -2147483647 - 1}})
        EXPECT_EQ(Game::Ui::ParseLeadingInt(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
