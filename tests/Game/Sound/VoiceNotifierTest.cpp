// The voice of message boxes and of log entries on the music channels "message" and "log".
#include <gtest/gtest.h>

#include "Game/Sound/MusicEntryPoints.h"
#include "Game/Sound/SoundConsoleCommands.h"
#include "MusicFixture.h"
#include "Game/gui/interface/windows/AdvisorPanel.h"
#include "Game/gui/interface/windows/StdMessagesQueue.h"
#include "engine/script/Console.h"
#include "engine/script/RegisterScript.h"

namespace {

using namespace Game::Sound;

// Text keys go to the voice notifier and the log logic, both single instances, and the music
// fixture's time then runs in steps of 0.01 s while the tests look at what the message and log
// channels play. The class is also an event handler: it stores the id from a "message closed"
// event together with the time in elapsed, which tells a test when a box went. The message queue
// is shared as well, so it is reset before and after a test.
class VoiceNotifierTest : public SoundTest::MusicFixture, public eEventable {
protected:
    void SetUp() override {
        MusicFixture::SetUp();
        Game::Ui::StdMessagesQueue::ResetForTests();
        SetHandler(Game::Ui::StdMessagesQueue::EV_MESSAGE_CLOSED, true);
    }
    void TearDown() override {
        // The handlers go first, so a closing event sent during the reset no longer reaches this
        // object.
        DropHandlers();
        Game::Ui::StdMessagesQueue::ResetForTests();
        MusicFixture::TearDown();
    }
    // The queue's "message closed" events.
    void HandleEvent(const eEvent& event) override {
        if (auto* data = event.DataAs<xScene::eIntEventData>()) closed.push_back({data->value, elapsed});
    }
    static Game::Ui::StdMessagesQueue& Queue() { return Game::Ui::StdMessagesQueue::Instance(); }
    // An advisor message queued and shown.
    static int ShowMessage() {
        const int id = Game::Ui::ShowAdvisorMessage("", "#adv_welcome", "IMG_TAXER");
        Queue().ShowNext();
        return id;
    }
    void Advance(float seconds) {
        // The added 0.5 rounds to the nearest step count: 0.1f / 0.01f may come out just under 10,
        // and plain truncation would then lose a step.
        for (int i = static_cast<int>(seconds / 0.01f + 0.5f); i > 0; --i) {
            Run(0.01f);
            // The time is added after the step, so an event sent within a step carries the time at
            // that step's start; the 0.05 tolerances cover this.
            elapsed += 0.01f;
        }
    }
    VoiceNotifier& voice = VoiceNotifier::Instance();
    LogLogic& log = LogLogic::Instance();
    std::vector<std::pair<int, float>> closed;
    float elapsed = 0.0f;
};

TEST_F(VoiceNotifierTest, AnAdvisorMessageStaysAtLeastFiveSecondsAndUntilItsVoiceEnds) {
    // The lengths lie on both sides of the five second minimum: with 2 s the minimum decides and
    // the box goes at 5, with 7 s the voice decides and it goes at 7.
    for (float length : {2.0f, 7.0f}) {
        closed.clear();
        elapsed = 0.0f;
        const int id = ShowMessage();
        voice.SetMessageKey("#adv_welcome", id);
        Advance(0.1f);
        ASSERT_EQ(Playing(CHANNEL_MESSAGE), "/music/voice/#adv_welcome.mp3") << length;
        Advance(length - 0.1f);
        ASSERT_TRUE(Manager().Finish(TrackHandle(CHANNEL_MESSAGE)));
        // About length seconds have passed by now, so this runs 5 + 0.5 - 2 = 3.5 s for the short
        // voice and 0.5 s for the long one, half a second past the expected closing.
        Advance(std::max(5.0f, length) + 0.5f - elapsed);
        ASSERT_EQ(closed.size(), 1u) << length;
        EXPECT_EQ(closed[0].first, id);
        EXPECT_FALSE(Queue().IsBusy());
        EXPECT_NEAR(closed[0].second, std::max(5.0f, length), 0.05f) << length;
        EXPECT_TRUE(voice.IsIdle());
        // The same key again is a new single song only after the channel moved on.
        voice.SetMessageKey("#_", 0);
        Advance(0.2f);
    }
}

TEST_F(VoiceNotifierTest, AMissingVoiceFileClosesTheAdvisorAfterFiveSeconds) {
    ShowMessage();
    // The inner call queues a second message without showing it, so the key carries the id of a
    // box that is not on the screen.
    voice.SetMessageKey("#no_such_voice", Game::Ui::ShowAdvisorMessage("", "#adv_welcome", "IMG_TAXER"));
    Advance(5.5f);
    EXPECT_TRUE(closed.empty()) << "only the message shown last is closed";
    Queue().GetAdvisorPanel().Close();
    Queue().ShowNext();
    // Closing the first box by hand may have been recorded too; only the timed closing is to be
    // counted below.
    closed.clear();
    voice.SetMessageKey("#no_such_voice", Queue().GetLastShownId());
    elapsed = 0.0f;
    Advance(5.5f);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_NEAR(closed[0].second, 5.0f, 0.05f);
}

TEST_F(VoiceNotifierTest, APlainTextKeepsTheIdOnlyAndStopResetsTheNotifier) {
    voice.SetMessageKey("plain text", 9);
    // A lone "#" names no voice, just as plain text does not, yet its id still replaces the 9.
    voice.SetMessageKey("#", 10);
    EXPECT_TRUE(voice.IsIdle());
    EXPECT_EQ(voice.MessageId(), 10);
    voice.SetMessageKey("#adv_welcome", 11);
    Advance(0.1f);
    EXPECT_FALSE(voice.IsIdle());
    PlayForState(8);
    EXPECT_TRUE(voice.IsIdle());
    EXPECT_EQ(voice.MessageId(), -1);
    // Time runs on to show that the key set before the reset does not start its voice late.
    Advance(0.3f);
    EXPECT_EQ(Playing(CHANNEL_MESSAGE), "");
}

TEST_F(VoiceNotifierTest, ALogKeyDuringALogVoiceIsDroppedAndAMessageWaitsForTheLog) {
    log.SetLogKey("#log_built");
    EXPECT_EQ(log.Pending(), VoiceTag("#log_built"));
    Advance(0.1f);
    ASSERT_EQ(Playing(CHANNEL_LOG), "/music/voice/#log_built.mp3");
    EXPECT_FALSE(log.IsQuiet());
    log.SetLogKey("#log_other");
    EXPECT_TRUE(log.Pending().empty()) << "dropped while a log voice plays";
    voice.SetMessageKey("#adv_welcome", 3);
    Advance(1.0f);
    EXPECT_EQ(Playing(CHANNEL_MESSAGE), "") << "the message waits for the log";
    ASSERT_TRUE(Manager().Finish(TrackHandle(CHANNEL_LOG)));
    Advance(0.1f);
    EXPECT_EQ(Playing(CHANNEL_MESSAGE), "/music/voice/#adv_welcome.mp3");
}

TEST_F(VoiceNotifierTest, WithNoLogDelayTheLogIsNeverQuiet) {
    xScript::RegisterScript();
    RegisterSoundConsoleCommands();
    // A negative delay is held at 0. The log then does not count as quiet even with no voice on
    // it, so a log key is dropped, and a message, which waits for a quiet log, neither plays nor
    // closes.
    xConsole::ExecString("zqLogSoundDelay -2");
    EXPECT_EQ(LogLogic::SoundDelay(), 0.0f);
    EXPECT_FALSE(log.IsQuiet());
    log.SetLogKey("#log_built");
    EXPECT_TRUE(log.Pending().empty());
    voice.SetMessageKey("#adv_welcome", ShowMessage());
    Advance(6.0f);
    EXPECT_EQ(Playing(CHANNEL_MESSAGE), "");
    EXPECT_TRUE(closed.empty());
}

}  // namespace
