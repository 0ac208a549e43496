// The quest list's poll: launch, victory and defeat in one poll and their order, the poll's
// period and game mode, turning quests off and on, the state names, and the saved forms.
#include <gtest/gtest.h>

#include "QuestsFixture.h"
#include "engine/core/EnumWithNames.h"
#include "support/SdlRoundTrip.h"

namespace {

using namespace QuestsTest;
using Game::SC_Quest;

// Each test builds quests through the fixture, sets the conditions' flags, calls StartGame so the
// quests are prepared, and then moves the clock with Quant. The results are read from the quest
// and from the shared events list, whose order is part of what is checked. SetUp clears both flags
// and events, so nothing carries over from the test before.
class QuestsTest : public QuestsFixture {};

// Polls 10 ms at a time until the quest's state or launch flag changes; the game time it took.
unsigned QuantUntilChange(SC_Quest& quest, unsigned limit = 1000) {
    const int state = quest.State();
    const bool launched = quest.Launched();
    unsigned waited = 0;
    // Running out of time returns the limit, but so does a change on the last step, so a caller
    // that cares must check the state as well. The wait is counted in steps of 10: a limit of 240
    // gives at most 24 quants.
    while (waited < limit && quest.State() == state && quest.Launched() == launched) {
        QuestsFixture::Quant(10);
        waited += 10;
    }
    return waited;
}

TEST_F(QuestsTest, OnePollLaunchesShowsHidesRunsTheReactionAndFinishesInThatOrder) {
    QuestEvents listener;
    SC_Quest& quest = AddQuest("q1");
    // The banner's term reads flag 1 like the plain term beside it, so the victory condition holds
    // while the banner is still there to be shown and hidden.
    AddBanner(quest.VictoryCondition(), 1, "b1");
    quest.Data().Kingdom() = "k1";
    AddKingdoms({"k1"});
    flags[0] = flags[1] = true;
    StartGame();
    Quant();
    // The single Quant has to yield the whole list. The mark stands before "finished" because the
    // reaction runs inside the quest poll. The final 0 is the result of a victory; a defeat gives
    // 1.
    EXPECT_EQ(events, (std::vector<std::string>{"launched q1 (kingdom)", "show b1", "hide b1", "mark won q1", "finished q1 0"}));
    EXPECT_EQ(quest.State(), SC_Quest::QS_VICTORY);
    EXPECT_TRUE(quest.Launched());
    // SetUp puts the clock at 1000 and Quant adds 100 before it polls, so the launch is stamped
    // 1100.
    EXPECT_EQ(quest.LaunchTime(), eQuantImpl::current);
    EXPECT_TRUE(Banners().Banners().empty());
}

TEST_F(QuestsTest, TheReactionRunsBeforeTheStateChangesAndTheEventSeesTheNewState) {
    SC_Quest& quest = AddQuest("q1");
    std::vector<int> states;
    // The handler reads the quest while the event is being handled, so QS_ACTIVE in the list would
    // mean the event came ahead of the new state. The vector is declared before the recorder and
    // therefore outlives the handler that refers to it.
    KingdomsTest::EventRecorder recorder({SC_Quest::EV_QUEST_FINISHED}, [&](const eEvent&) { states.push_back(quest.State()); });
    flags[0] = flags[1] = true;
    StartGame();
    Quant();
    EXPECT_EQ(states, std::vector<int>{SC_Quest::QS_VICTORY});
}

TEST_F(QuestsTest, VictoryBeatsDefeatAndFinishedQuestsStayFinished) {
    QuestEvents listener;
    SC_Quest& quest = AddQuest("q1");
    flags[0] = flags[1] = flags[2] = true;
    StartGame();
    Quant();
    EXPECT_EQ(quest.State(), SC_Quest::QS_VICTORY);
    events.clear();
    // Flag 2 is still set, so polling the quest again would now find victory false and defeat
    // true. The 1000 ms that follow are longer than the poll period.
    flags[1] = false;
    Quant(1000);
    EXPECT_TRUE(events.empty()) << "a won quest is not polled again";
    EXPECT_EQ(quest.State(), SC_Quest::QS_VICTORY);
}

TEST_F(QuestsTest, DefeatRunsTheDefeatReactionWithResultOne) {
    QuestEvents listener;
    SC_Quest& quest = AddQuest("q1");
    flags[0] = flags[2] = true;
    StartGame();
    Quant();
    EXPECT_EQ(quest.State(), SC_Quest::QS_DEFEAT);
    EXPECT_EQ(events.back(), "finished q1 1");
    // Without a banner the events are launched, mark, finished, so the mark is the last but one.
    EXPECT_EQ(events[events.size() - 2], "mark lost q1");
}

TEST_F(QuestsTest, PollsComeAQuarterOfASecondApartOnGameTime) {
    SC_Quest& quest = AddQuest("q1");
    StartGame();
    Quant(10);  // the first poll in game mode
    flags[0] = true;
    // If the first poll is at 1010, this one launches the quest at 1260. Victory, though its flag
    // is set at once, must then wait until 1510.
    QuantUntilChange(quest);
    ASSERT_TRUE(quest.Launched());
    // Right after a poll: nothing changes for 240 ms, whatever the conditions do.
    flags[1] = true;
    // The full 240 could also mean a change on the very last step, hence the check of the state
    // after it.
    EXPECT_EQ(QuantUntilChange(quest, 240), 240u);
    EXPECT_EQ(quest.State(), SC_Quest::QS_ACTIVE);
    Quant(10);
    EXPECT_EQ(quest.State(), SC_Quest::QS_VICTORY);
}

TEST_F(QuestsTest, NothingIsPolledOutsideGameModeOrWhileTheGameClockStands) {
    SC_Quest& quest = AddQuest("q1");
    flags[0] = true;
    Quant(1000);
    EXPECT_FALSE(quest.Launched()) << "editor mode";
    StartGame();
    Quant(10);
    ASSERT_TRUE(quest.Launched());
    flags[1] = true;
    // Quants of 0 ms leave the clock where it is, so the next poll never comes due however many of
    // them run.
    for (int i = 0; i < 50; ++i) Quant(0);
    EXPECT_EQ(quest.State(), SC_Quest::QS_ACTIVE) << "the game holds: its clock stands";
}

TEST_F(QuestsTest, AQuestWithoutTermsNeverLaunches) {
    SC_Quest& quest = *QuestList().Add("empty");
    // With every flag set, no false flag can be what holds the quest back; only the lack of terms
    // is left.
    flags.fill(true);
    StartGame();
    Quant(1000);
    EXPECT_FALSE(quest.Launched());
}

// A kind no counter of the game registers under.
constexpr int UNUSED_COUNTER_KIND = 7;

// Counts the calls it receives and keeps its value at zero. The quest creates it through the
// registry, so the test gets at the counts by casting the quest's counter back to this type.
class TestCounter : public Game::ScriptCounter {
public:
    static constexpr int KIND = UNUSED_COUNTER_KIND;
    int Kind() const override { return KIND; }
    float GetValue() const override { return 0.0f; }
    void Start() override {
        ++starts;
        // The base class still does its own start, so the counter behaves as a started one.
        ScriptCounter::Start();
    }
    void Update() override { ++updates; }
    int starts = 0;
    int updates = 0;
};

TEST_F(QuestsTest, OffFreezesAQuestAndOnStartsItOverWithItsCounter) {
    static Game::ScriptCounterRegInfo counterKind(TestCounter::KIND, []() -> Game::ScriptCounter* { return new TestCounter; });
    Game::ScriptCounterRegistry::Get().Append(counterKind);
    SC_Quest& quest = AddQuest("q1");
    quest.Data().CounterType() = TestCounter::KIND;
    // The kind must be set first, as MakeCounter looks up the registered maker by it.
    quest.Data().MakeCounter();
    auto* counter = dynamic_cast<TestCounter*>(quest.Data().Counter());
    ASSERT_NE(counter, nullptr);
    StartGame();
    flags[0] = true;
    Quant();
    ASSERT_TRUE(quest.Launched());
    EXPECT_EQ(counter->updates, 1);
    // Preparing or launching the quest may already have started the counter, so the restart below
    // is measured against this number and not against zero.
    const int startsBefore = counter->starts;

    ASSERT_TRUE(QuestList().Item_Turn(0, false));
    EXPECT_FALSE(QuestList().Item_Turn(0));
    flags[1] = true;
    Quant(1000);
    EXPECT_EQ(quest.State(), SC_Quest::QS_ACTIVE) << "frozen";
    EXPECT_TRUE(quest.Launched());

    // On again: active, not launched, counter started again; the next poll takes it from there.
    flags[0] = flags[1] = false;
    ASSERT_TRUE(QuestList().Item_Turn(0, true));
    EXPECT_FALSE(quest.Launched());
    EXPECT_EQ(counter->starts, startsBefore + 1);

    // A finished quest turned on (while on) starts over as well.
    flags[0] = flags[1] = true;
    // One poll is enough, since launch and victory can both happen in it.
    Quant(1000);
    ASSERT_EQ(quest.State(), SC_Quest::QS_VICTORY);
    QuestList().Item_Turn(0, true);
    EXPECT_EQ(quest.State(), SC_Quest::QS_ACTIVE);
    EXPECT_FALSE(quest.Launched());
    // The next test relies on this kind having no maker, so the registration must not outlast this
    // test.
    Game::ScriptCounterRegistry::Get().Remove(counterKind);
}

TEST_F(QuestsTest, AnUnregisteredCounterKindLeavesTheQuestWithoutCounter) {
    SC_Quest& quest = AddQuest("q1");
    // No maker is registered for this kind, so MakeCounter leaves the counter null, and the quest
    // has to launch without one.
    quest.Data().CounterType() = UNUSED_COUNTER_KIND;
    quest.Data().MakeCounter();
    EXPECT_EQ(quest.Data().Counter(), nullptr);
    flags[0] = true;
    StartGame();
    Quant();
    EXPECT_TRUE(quest.Launched());
}

TEST_F(QuestsTest, EnumerationsAreOfferedInTableOrderAndUnknownNamesReadMinusOne) {
    using States = xEnumWithNames::eTable<SC_Quest::QuestState>;
    EXPECT_EQ(States::Names(), (std::vector<std::string>{"Victory", "Defeat", "Active"}));
    // The value is not the position in the table: "Victory" is listed first, at index 0, yet reads
    // as 1. Names must match in case too.
    EXPECT_EQ(States::ValueOf("Victory"), 1);
    EXPECT_EQ(States::ValueOf("victory"), -1);
    EXPECT_EQ(xEnumWithNames::eTable<Game::SC_Quest_TypeState>::Names(), (std::vector<std::string>{"Main", "Additional"}));
    EXPECT_EQ(xEnumWithNames::eTable<Game::SC_Quest_CounterType>::Names(),
              (std::vector<std::string>{"none", "days", "tags", "raw", "class"}));
}

TEST_F(QuestsTest, TheBrowseListStartsWithAnEmptyEntry) {
    AddQuest("q1");
    AddQuest("q2");
    xDda::eBrowseItems items;
    Game::GetQuests(items, nullptr, xDda::GIR_SHOW);
    EXPECT_EQ(items, (std::vector<std::string>{"", "q1", "q2"}));
}

}  // namespace
