// The event log of the main game window: capacity and replacement by id, fading with the least
// time of a new first entry, a hidden log that does not age, quest entries from their events.
#include "Game/gui/interface/windows/frames/EventLogPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/QuestManagement/SC_Quest.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace {

using Game::Ui::EventLogPanel;
using Game::Ui::IEventLogAction;

// An entry that records whether its advice was asked for.
class VoicedEntry : public IEventLogAction {
public:
    // The vector is not owned and has to live at least as long as PlayAdvice can be called on the
    // entry.
    VoicedEntry(const std::string& text, int id, std::vector<std::string>* voiced)
        : IEventLogAction(text, "", "#advice_" + text, id), m_voiced(voiced) {}
    void PlayAdvice() override { m_voiced->push_back(GetText()); }

private:
    std::vector<std::string>* m_voiced;
};

// Gives the log small round limits the tests can count with: five entries, a life of 10, and at
// least 3 for an entry that becomes first after a fade. Time passes only through Tick.
class EventLogPanelTest : public MainGameWindowTest::MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        ASSERT_TRUE(Window().OpenInGame());
        xScene::eScene::the->GameMode(true);
        Game::Ui::EventLogSettings settings;
        settings.maxMessages = 5;
        settings.timeFade = 10.0f;
        settings.minTimeTopFade = 3.0f;
        Log().UseSettings(settings);
        // Showing also clears, so nothing from an earlier test is left in the log.
        Log().Show();
    }
    static EventLogPanel& Log() { return Window().GetEventLogPanel(); }
    // The log takes ownership of the entry. Without an id the entry gets a fresh automatic one and
    // cannot replace another.
    void Add(const std::string& text, int id = IEventLogAction::kAutoId) { Log().Add(std::make_unique<VoicedEntry>(text, id, &voiced)); }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& entry : Log().Entries()) texts.push_back(entry.action->GetText());
        return texts;
    }
    static std::vector<float> TimesLeft() {
        std::vector<float> times;
        for (const auto& entry : Log().Entries()) times.push_back(entry.timeLeft);
        return times;
    }

    std::vector<std::string> voiced;
};

TEST_F(EventLogPanelTest, AFullLogDropsTheOldestAndAReplacementByIdKeepsItsPlaceSilently) {
    for (const char* text : {"a", "b", "c", "d", "e"}) Add(text);
    // The sixth entry goes over the limit of five, so "a", the oldest, has to go.
    Add("f");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    // With "a" gone the list starts at "b", so the second entry is "c".
    const int idOfC = std::next(Log().Entries().begin())->action->GetId();
    // The id is already in the log, so "c2" takes the place of "c" in the middle of the list. Its
    // advice is not played, which is why it is missing from voiced below.
    Add("c2", idOfC);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "c2", "d", "e", "f"}));
    EXPECT_EQ(voiced, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

// An entry the log refuses.
class RefusedEntry : public IEventLogAction {
public:
    RefusedEntry() : IEventLogAction("refused", "", "", kAutoId) {}
    // This answer alone makes the log turn the entry away; its text and id would be accepted.
    bool IsValid() const override { return false; }
};

TEST_F(EventLogPanelTest, TheListenerHearsEveryEntryTakenAReplacementTooButNoRefusedOne) {
    std::vector<std::string> heard;
    // The listener is static, so it is not tied to one log, and it holds a reference to a local
    // vector.
    EventLogPanel::SetListener([&heard](const IEventLogAction& entry) { heard.push_back(entry.GetText()); });
    Add("a");
    Log().Add(std::make_unique<RefusedEntry>());
    Add("castle", IEventLogAction::kCastleAttackId);
    Add("castle again", IEventLogAction::kCastleAttackId);
    // Has to happen before the test ends, because the listener would otherwise keep a reference to
    // a vector that is gone. The entry added next shows that the log works without one.
    EventLogPanel::SetListener(nullptr);
    Add("unheard");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "castle", "castle again"}));
}

TEST_F(EventLogPanelTest, AutomaticIdsNeverRepeatAndFixedOnesReplace) {
    Add("x");
    Add("y");
    // Automatic ids stay above 2 and so keep clear of low fixed ids such as the castle attack's.
    EXPECT_GT(Log().Entries().front().action->GetId(), 2);
    EXPECT_NE(Log().Entries().front().action->GetId(), Log().Entries().back().action->GetId());
    Add("castle", IEventLogAction::kCastleAttackId);
    Add("castle again", IEventLogAction::kCastleAttackId);
    // The two castle entries share a fixed id and leave one row, while "x" and "y" have ids of
    // their own and both stay.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"x", "y", "castle again"}));
}

TEST_F(EventLogPanelTest, TheNextFirstEntryKeepsTheLeastTimeAfterAFadeOnlyOnce) {
    Add("old");
    // The two entries are set 0.5 apart, so that the next long tick ends "old" and leaves "new"
    // with almost nothing.
    Log().Tick(0.5f);
    Add("new");
    // "old" goes from 9.5 to 0 and fades. "new" drops from 10 to 0.5, becomes first and is raised
    // to the least time of 3.
    Log().Tick(9.5f);
    ASSERT_EQ(Texts(), (std::vector<std::string>{"new"}));
    EXPECT_FLOAT_EQ(TimesLeft()[0], 3.0f);
    Log().Tick(2.9f);
    EXPECT_EQ(Texts().size(), 1u);
    // 3 - 2.9 leaves 0.1, and this tick uses it up. Were the time raised again whenever it ran
    // low, the entry would still be here.
    Log().Tick(0.2f);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(EventLogPanelTest, AHiddenLogDoesNotAgeAndShowingClearsIt) {
    Add("a");
    Log().Hide();
    // Ten times an entry's life, so any ageing while hidden would have emptied the log.
    Log().Tick(100.0f);
    EXPECT_EQ(TimesLeft(), (std::vector<float>{10.0f}));
    Log().Show();
    EXPECT_TRUE(Texts().empty());
}

TEST_F(EventLogPanelTest, QuestEndsOfThePlayersKingdomAreLoggedAFailureWithoutAdvice) {
    // The second argument is the quest's result: 0 is logged as completed and 1 as failed, while 2
    // gives no entry. A launch without a kingdom gives none either, so four events leave two
    // entries.
    eEvent(7000459, new Game::QuestFinishedData("#q_one", 0, Kingdom())).Send();
    eEvent(7000459, new Game::QuestFinishedData("#q_two", 1, Kingdom())).Send();
    eEvent(7000459, new Game::QuestFinishedData("#q_three", 2, Kingdom())).Send();
    eEvent(7000457, new Game::QuestLaunchedData("#q_four", nullptr)).Send();
    ASSERT_EQ(Texts(), (std::vector<std::string>{"#ui_Log_questcomp<block>#q_one</block>", "#ui_Log_QuestFailed<block>#q_two</block>"}));
    const auto& entries = Log().Entries();
    EXPECT_EQ(entries.front().action->GetAdvice(), "#QuestComp_Adviser_text1");
    EXPECT_EQ(entries.front().action->GetIcon(), "icon_quest_status_complete");
    EXPECT_EQ(entries.back().action->GetAdvice(), "");
}

}  // namespace
