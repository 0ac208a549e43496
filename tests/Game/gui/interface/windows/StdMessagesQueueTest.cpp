// The game message queue over the main game window: one message at a time, advisor messages in
// the advisor panel, the others in the box "GAME_MSG" with its buttons and keys, and event
// 7200053 for every message closed.
#include "Game/gui/interface/windows/StdMessagesQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "Game/gui/interface/windows/AdvisorPanel.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/gui/interface/windows/ZQMessageBox.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/scene/SceneEvents.h"

namespace {

using Game::Ui::AdvisorPanel;
using Game::Ui::MessageImage;
using Game::Ui::StdMessagesQueue;
using Game::Ui::ZQMessageBox;

// Pushes messages into the shared queue, lets the main window's update show them and watches which
// ids are reported closed. A message waits until an update finds nothing else shown; one with an
// action then opens the box, and one without goes to the advisor panel. Closing either sends
// EV_MESSAGE_CLOSED with the message's id, which this listener stores in order. A pushed message
// therefore needs an Update() before its box or panel can be checked.
class ClosedMessages : public eEventable {
public:
    ClosedMessages() { SetHandler(StdMessagesQueue::EV_MESSAGE_CLOSED, true); }
    void HandleEvent(const eEvent& event) override {
        // An event without an integer payload is stored as -100. Ids count up from 1, so this
        // value cannot pass for a real message.
        const auto* data = event.DataAs<xScene::eIntEventData>();
        ids.push_back(data ? data->value : -100);
    }
    std::vector<int> ids;
};

// Counts its runs; the No button's action of the tests.
class CountingAction : public GUI::Action {
public:
    // The name is what the manager finds the action by, and what a message passes for its button.
    explicit CountingAction(const char* name) : Action(true) { m_name = name; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {
        ++runs;
    }
    int runs = 0;
};

// Adds the open main game window to the fixture, because it is this window's update that takes
// messages from the queue.
class StdMessagesQueueTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
    }
    static StdMessagesQueue& Queue() { return StdMessagesQueue::Instance(); }
    static ZQMessageBox& Box() { return *ZQMessageBox::Instance(); }
    // Any of the three action names may be empty. At least one has to be given for the message to
    // open the box, since without actions it would go to the advisor panel.
    static int PushBox(const std::string& ok, const std::string& yes, const std::string& no) {
        return Queue().Push("#uiStdYes", "text", MessageImage{"img_taxer", MessageImage::PICTURE}, ok, yes, no);
    }
    static bool Visible(const char* button) { return Property("GAME_MSG", button, "visible").GetBool(); }
    static std::string BoxText(const char* property) { return Property("GAME_MSG", "GAME_MSG", property).GetString(); }
    // A key pressed and released on the box.
    static void Tap(uint32_t code) {
        Box().OnInput(Key(code, GUI::InputEvent::PRESS));
        Box().OnInput(Key(code, GUI::InputEvent::RELEASE));
    }
    // Hands back the action already registered under the name, or registers a new one, so asking
    // twice does not register it twice. The cast gives null both for an unknown name and for an
    // action of another type. The object goes to the manager and is not deleted here. Its count
    // carries on between uses, so a test sets runs to 0 before each measurement.
    static CountingAction& Counting(const char* name) {
        if (auto* found = dynamic_cast<CountingAction*>(GUI::ActionsManager::Instance().FindRegisteredAction(name))) return *found;
        auto* action = new CountingAction(name);
        GUI::ActionsManager::Instance().RegisterAction(action);
        return *action;
    }

    // Constructed with the fixture and thus before SetUp(), so it already listens when the first
    // message is pushed.
    ClosedMessages closed;
};

TEST_F(StdMessagesQueueTest, IdsGrowByOneAndTheSecondMessageWaitsForTheFirstToClose) {
    const int first = PushBox(ZQMessageBox::kCloseAction, "", "");
    const int second = PushBox(ZQMessageBox::kCloseAction, "", "");
    // Expects the count to start from 1 in this test, so no message may have been pushed before.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_FALSE(Queue().IsBusy()) << "queued messages alone are not busy";
    EXPECT_FALSE(Box().IsOpened()) << "nothing before the main window's update";
    EXPECT_FALSE(Game::Ui::IsGameMessageBoxOpen()) << "what the scripts' camera and cut scenes wait on";

    Update();
    ASSERT_TRUE(Box().IsTopWindow());
    EXPECT_TRUE(Game::Ui::IsGameMessageBoxOpen());
    EXPECT_EQ(Box().GetMessageId(), first);
    EXPECT_TRUE(Queue().IsBusy());
    // Further updates change nothing while the box is on top: the second message stays in the
    // queue.
    Update(3);
    EXPECT_EQ(Box().GetMessageId(), first) << "the main window is not on top";
    EXPECT_EQ(Queue().Waiting().size(), 1u);

    // Closing reports the first id at once but does not open the next box. That takes the
    // following update.
    ZQMessageBox::CloseCurrent();
    EXPECT_THAT(closed.ids, testing::ElementsAre(first));
    EXPECT_FALSE(Box().IsOpened());
    EXPECT_FALSE(Game::Ui::IsGameMessageBoxOpen());
    Update();
    EXPECT_EQ(Box().GetMessageId(), second);
    EXPECT_EQ(BoxText("win_title_text"), Localized("#uiStdYes"));
    // The picture was pushed as "img_taxer" and arrives in the layout in capitals.
    EXPECT_EQ(BoxText("win_image"), "IMG_TAXER");
}

TEST_F(StdMessagesQueueTest, AMessageWithoutActionsIsShownInTheAdvisorPanelOnly) {
    const int id = Game::Ui::ShowAdvisorMessage("adviser", "short", "IMG_TAXER");
    Update();
    EXPECT_FALSE(Box().IsOpened());
    AdvisorPanel& panel = Queue().GetAdvisorPanel();
    ASSERT_TRUE(panel.IsVisible());
    EXPECT_TRUE(Queue().IsBusy());
    EXPECT_TRUE(Property("GAME_WINDOW", AdvisorPanel::kPanelName, "visible").GetBool());
    // The panel is 35 higher than its text area: 90 + 35 = 125.
    EXPECT_EQ(Property("GAME_WINDOW", AdvisorPanel::kPanelName, "height").GetInt(), 90 + 35) << "a short text gets 90";
    EXPECT_EQ(Property("GAME_WINDOW", AdvisorPanel::kPanelName, "advisor_title").GetString(), "adviser");
    const int panelWidth = Property("GAME_WINDOW", AdvisorPanel::kPanelName, "width").GetInt();
    // Centred on a screen 1024 wide; a panel of 400 would start at (1024 - 400) / 2 = 312.
    EXPECT_EQ(Property("GAME_WINDOW", AdvisorPanel::kPanelName, "left").GetInt(), (1024 - panelWidth) / 2);

    Game::Ui::ShowAdvisorMessage("", "second", "");
    Update(2);
    EXPECT_EQ(Queue().Waiting().size(), 1u) << "the next waits while the panel shows";
    // The same call that closes a box closes the advisor panel when that is what is shown.
    Game::Ui::ZQMessageBox::CloseCurrent();
    EXPECT_THAT(closed.ids, testing::ElementsAre(id));
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(StdMessagesQueueTest, TheAdvisorHeightIsClampedTo800) {
    std::string text;
    // 4000 times 5 characters make a text of 20000, far more than fits into a height of 800.
    for (int i = 0; i < 4000; ++i) text += "word ";
    Game::Ui::ShowAdvisorMessage("", text, "");
    Update();
    // The limit applies to the text area. The panel adds its 35 on top and so reaches 835.
    EXPECT_EQ(Property("GAME_WINDOW", AdvisorPanel::kPanelName, "height").GetInt(), 800 + 35);
    EXPECT_EQ(Property("GAME_WINDOW", "advisor_msg_txt", "height").GetInt(), 800);
}

TEST_F(StdMessagesQueueTest, AYesNoBoxShowsItsButtonsAndTheKeysPressThem) {
    CountingAction& no = Counting("TestNoAction");
    // Registered here although the first box does not use it; the table below refers to it by
    // name.
    CountingAction& yes = Counting("TestYesAction");
    // A No action alone already makes a yes/no box, yet each button appears only if its own action
    // is given.
    PushBox("", "", "TestNoAction");
    Update();
    ASSERT_TRUE(Box().IsOpened());
    EXPECT_TRUE(Box().IsYesNo());
    EXPECT_TRUE(Visible("but_not"));
    EXPECT_FALSE(Visible("but_ok"));
    EXPECT_FALSE(Visible("but_yes"));
    // Clears the way for the next message, which would not be shown while this box is open.
    Box().CloseBox();

    // Enter and Y press "but_yes", Escape and N "but_not".
    const struct {
        uint32_t key;
        int yes, no;
    } cases[] = {{28, 1, 0}, {21, 1, 0}, {1, 0, 1}, {49, 0, 1}};
    for (const auto& c : cases) {
        // Both counters start from 0 for each key, so a press on the wrong button would show as
        // well.
        yes.runs = no.runs = 0;
        PushBox("", "TestYesAction", "TestNoAction");
        Update();
        ASSERT_TRUE(Box().IsTopWindow()) << c.key;
        Tap(c.key);
        EXPECT_EQ(yes.runs, c.yes) << c.key;
        EXPECT_EQ(no.runs, c.no) << c.key;
        // The test's actions only count, so it is the box itself that closes once a button is
        // pressed.
        EXPECT_FALSE(Box().IsOpened()) << c.key;
    }
}

TEST_F(StdMessagesQueueTest, InABoxWithAnOkActionAllFourKeysPressOk) {
    CountingAction& ok = Counting("TestOkAction");
    // The same four keys as in the yes/no box. With just an OK button, the two that meant No press
    // it too.
    for (uint32_t key : {28u, 21u, 1u, 49u}) {
        ok.runs = 0;
        PushBox("TestOkAction", "", "");
        Update();
        ASSERT_TRUE(Box().IsTopWindow()) << key;
        EXPECT_FALSE(Box().IsYesNo());
        EXPECT_TRUE(Visible("but_ok"));
        EXPECT_FALSE(Visible("but_yes"));
        EXPECT_FALSE(Visible("but_not"));
        Tap(key);
        EXPECT_EQ(ok.runs, 1) << key;
        EXPECT_FALSE(Box().IsOpened()) << key;
    }
}

TEST_F(StdMessagesQueueTest, TheVoiceClosesAnAdvisorButNeverABox) {
    const int box = PushBox(ZQMessageBox::kCloseAction, "", "");
    Update();
    // The id matches the shown message, yet a box waits for its button, so the finished voice is
    // ignored and nothing is reported.
    Queue().OnVoiceFinished(box);
    EXPECT_TRUE(Box().IsOpened());
    EXPECT_TRUE(closed.ids.empty());
    Box().CloseBox();

    const int advisor = Game::Ui::ShowAdvisorMessage("", "#adv_welcome", "IMG_TAXER");
    Update();
    // advisor - 1 is the id of the box closed before, so a late voice of an earlier message must
    // not close the present one.
    Queue().OnVoiceFinished(advisor - 1);
    EXPECT_TRUE(Queue().GetAdvisorPanel().IsVisible()) << "another message's voice";
    Queue().OnVoiceFinished(advisor);
    EXPECT_FALSE(Queue().GetAdvisorPanel().IsVisible());
    // Each id appears once: the box from CloseBox(), the advisor from its own voice.
    EXPECT_THAT(closed.ids, testing::ElementsAre(box, advisor));
}

TEST_F(StdMessagesQueueTest, FlushTellsEveryQueuedMessageClosedAndHidesTheAdvisor) {
    const int advisor = Game::Ui::ShowAdvisorMessage("", "first", "");
    // Shows the first message before the others are pushed, so that Flush() meets one visible and
    // two queued messages.
    Update();
    const int queuedBox = PushBox(ZQMessageBox::kCloseAction, "", "");
    const int queuedAdvisor = Game::Ui::ShowAdvisorMessage("", "second", "");
    Queue().Flush();
    // The queued messages are reported first, in the order they were pushed, and the visible
    // advisor last. With ids from 1 that is 2, 3, 1.
    EXPECT_THAT(closed.ids, testing::ElementsAre(queuedBox, queuedAdvisor, advisor));
    EXPECT_TRUE(Queue().Waiting().empty());
    EXPECT_FALSE(Queue().GetAdvisorPanel().IsVisible());

    // Hiding the main window flushes too; an open box stays open.
    PushBox(ZQMessageBox::kCloseAction, "", "");
    Update();
    // Forgets the reports of the first flush, leaving only those of the second to compare.
    closed.ids.clear();
    Queue().Flush();
    EXPECT_TRUE(Box().IsOpened());
    // The panel was already hidden, but its last id is reported once more. A listener must
    // therefore cope with hearing the same id twice.
    EXPECT_THAT(closed.ids, testing::ElementsAre(advisor)) << "the advisor's last id again";
}

TEST_F(StdMessagesQueueTest, AVideoWithoutItsOggShowsNoPicture) {
    Queue().Push("", "text", MessageImage{"/video/no_such_video.bik", MessageImage::VIDEO}, ZQMessageBox::kCloseAction, "", "");
    Update();
    ASSERT_TRUE(Box().IsOpened());
    // Without the sound file the message falls back from VIDEO to an empty PICTURE. The box still
    // opens with its text.
    EXPECT_EQ(Box().GetImageKind(), MessageImage::PICTURE);
    EXPECT_EQ(Box().GetImageName(), "");
    EXPECT_EQ(BoxText("win_image"), "");
    // An empty title hides the title control instead of leaving it blank.
    EXPECT_FALSE(Property("GAME_MSG", "win_title", "visible").GetBool()) << "no title";
}

}  // namespace
