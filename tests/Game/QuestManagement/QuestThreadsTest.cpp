// The quest threads and the script components: empty conditions, waiting reactions, the quant
// timer, and a saved game that restores launch times and running scripts by quest name.
#include <gtest/gtest.h>

#include "Game/QuestManagement/QuestTimer.h"
#include "Game/TriggersSystem/Conditions/SC_Counter.h"
#include "Game/TriggersSystem/DaysScriptCounter.h"
#include "QuestsFixture.h"
#include "engine/dda/Service.h"
#include "engine/io/Sdl/StoreText.h"

namespace {

using namespace QuestsTest;
using Game::SC_Quest;

class QuestThreadsTest : public QuestsFixture {
protected:
    // A quest that launches and wins at its first poll; its victory reaction waits a second.
    static SC_Quest& AddWaitingQuest() {
        SC_Quest& quest = *QuestList().Add("q1");
        AddFlag(quest.LaunchCondition(), 0);
        AddFlag(quest.VictoryCondition(), 1);
        Commands(quest.VictoryReaction()).CreateItemByName("Test wait");
        flags[0] = flags[1] = true;
        return quest;
    }
    // A quest launched by flag `flag` and won once a days counter of its victory condition has
    // counted `days` days.
    static SC_Quest& AddDaysQuest(const char* name, int flag, float days) {
        SC_Quest& quest = *QuestList().Add(name);
        AddFlag(quest.LaunchCondition(), flag);
        auto* counter = dynamic_cast<Game::TriggerSystem::SC_Counter*>(Terms(quest.VictoryCondition()).CreateItemByName("Counter"));
        counter->Selected() = Game::SCT_DAYS;
        counter->Counter(Game::SCT_DAYS)->SetTargetCount(days);
        return quest;
    }
    // The text with each run of blanks, tabs and line ends made one blank.
    static std::string OneLine(const std::string& text) {
        std::string line;
        for (const char c : text) {
            const bool blank = c == ' ' || c == '\t' || c == '\n';
            if (!blank) line += c;
            else if (line.empty() || line.back() != ' ') line += ' ';
        }
        return line;
    }
    // `days` new days for every days counter.
    static void NewDays(int days) {
        for (int i = 0; i < days; ++i) eEvent(Game::DaysScriptCounter::EV_NEW_DAY).Send();
    }
    // The mission's quest list and the game's running state, as a saved game holds them.
    struct Saved {
        std::string mission, quests, threads;
    };
    static Saved Save() {
        Saved saved;
        saved.mission = StoreText([](xIo::xSdl::eWriter& w) { QuestList().StoreTo(w, xScene::PLACE_MISSION); });
        saved.quests = StoreText([](xIo::xSdl::eWriter& w) { QuestList().StoreTo(w, xScene::PLACE_STATE); });
        saved.threads = StoreText([](xIo::xSdl::eWriter& w) { Threads().StoreTo(w, xScene::PLACE_STATE); });
        return saved;
    }
    // A new scene with the saved game loaded the way the scene loads it.
    static void Load(const Saved& saved) {
        OpenScene();
        auto mission = xIo::xSdl::eReader::FromText(saved.mission, "/map/test/test.mi");
        QuestList().LoadFrom(mission, xScene::PLACE_MISSION);
        auto quests = xIo::xSdl::eReader::FromText(saved.quests, "@/save");
        QuestList().LoadFrom(quests, xScene::PLACE_STATE);
        auto threads = xIo::xSdl::eReader::FromText(saved.threads, "@/save");
        Threads().LoadFrom(threads, xScene::PLACE_STATE);
    }
};

TEST_F(QuestThreadsTest, AConditionWithoutTermsIsFalseAlthoughItsAtomRan) {
    Game::ScriptQuestConditionWrapper condition;
    EXPECT_TRUE(condition.IsEmpty());
    condition.Prepare();
    ASSERT_NE(condition.Atom(), nullptr) << "an empty condition compiles to {expr}, which holds";
    EXPECT_FALSE(condition.Evaluate());
    AddFlag(condition, 3);
    condition.Reset();
    EXPECT_FALSE(condition.Evaluate());
    flags[3] = true;
    EXPECT_TRUE(condition.Evaluate());
}

TEST_F(QuestThreadsTest, WithoutQuestThreadsComponentsCompileNothingAndAreFalse) {
    xScene::Close();
    Game::ScriptQuestConditionWrapper condition;
    AddFlag(condition, 0);
    flags[0] = true;
    condition.Prepare();
    EXPECT_EQ(condition.Atom(), nullptr);
    EXPECT_FALSE(condition.Evaluate());
}

TEST_F(QuestThreadsTest, AWaitingReactionStaysListedUntilItEnds) {
    SC_Quest& quest = AddWaitingQuest();
    StartGame();
    Quant();
    ASSERT_EQ(quest.State(), SC_Quest::QS_VICTORY);
    ASSERT_EQ(Threads().Running().size(), 1u);
    Quant(900);
    EXPECT_EQ(Threads().Running().size(), 1u);
    EXPECT_TRUE(events.empty());
    Quant(100);
    EXPECT_EQ(events, std::vector<std::string>{"mark waited"});
    EXPECT_TRUE(Threads().Running().empty());
}

TEST_F(QuestThreadsTest, RepeatedReactionsKeepTheThreadListBounded) {
    SC_Quest& quest = AddWaitingQuest();
    StartGame();
    size_t most = 0;
    for (int i = 0; i < 200; ++i) {
        Quant(100);
        if (quest.State() == SC_Quest::QS_VICTORY) QuestList().Item_Turn(0, true);
        most = std::max(most, Threads().Running().size());
    }
    EXPECT_LE(most, 5u) << "a thread a second of one-second waits";
}

TEST_F(QuestThreadsTest, RestartsKeepTheCollectionAtOneStartsSizeAndASavedReactionStillFinishes) {
    AddWaitingQuest();
    AddQuest("q2");
    StartGame();
    const xScript::eCollection& collection = Threads().Collection();
    const int places = collection.Count();
    ASSERT_EQ(collection.Held(), places);
    for (int i = 0; i < 10000; ++i) {
        QuestList().Item_Turn(0, false);
        QuestList().Item_Turn(0, true);
    }
    EXPECT_EQ(collection.Count(), places) << "each restart compiles into the places it frees";
    EXPECT_EQ(collection.Held(), places);

    // The waiting reaction runs; restarts meanwhile free nothing it runs.
    Quant();
    ASSERT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_VICTORY);
    ASSERT_EQ(Threads().Running().size(), 1u);
    flags[0] = flags[1] = false;  // started over, the quest waits to launch again
    for (int i = 0; i < 3; ++i) {
        QuestList().Item_Turn(0, false);
        QuestList().Item_Turn(0, true);
    }
    Quant(300);
    EXPECT_EQ(collection.Count(), places);
    const Saved saved = Save();
    events.clear();
    Load(saved);
    ASSERT_EQ(Threads().Running().size(), 1u);
    Quant(700);
    EXPECT_EQ(events, (std::vector<std::string>{"mark waited"})) << "the restored reaction finishes";
}

TEST_F(QuestThreadsTest, ReplacedCodeAThreadStillRunsIsFreedOnceTheThreadEnds) {
    xScript::eAtom* waiting = nullptr;
    {
        xScript::eChangeCollection use(Threads().Collection());
        waiting = xScript::LoadAtom("{delay 1.0}");
    }
    ASSERT_NE(waiting, nullptr);
    const int places = Threads().Collection().Count();
    Threads().Run({waiting}, nullptr);
    ASSERT_EQ(Threads().Running().size(), 1u);
    Threads().Retire(waiting);
    EXPECT_EQ(Threads().Retiring(), 1u) << "a running thread keeps its code";
    EXPECT_EQ(Threads().Collection().At(places - 1), waiting);
    Quant(900);
    EXPECT_EQ(Threads().Retiring(), 1u);
    Quant(100);
    EXPECT_EQ(Threads().Retiring(), 0u);
    EXPECT_EQ(Threads().Collection().At(places - 1), nullptr) << "its place waits for the next compile";
    EXPECT_EQ(Threads().Collection().Held(), places - 1);
    xScript::eChangeCollection use(Threads().Collection());
    EXPECT_EQ(Threads().Collection().IndexOf(xScript::LoadAtom("{delay 2.0}")), places - 1);
}

TEST_F(QuestThreadsTest, TheQuantTimerRunsOnTheGameClock) {
    eQuantImpl::current = 5000;
    xScript::eQuantTimer timer;
    EXPECT_TRUE(timer.Elapsed()) << "not set counts as elapsed";
    timer.Set(2.5f);
    EXPECT_EQ(timer.Due(), 7500u);
    EXPECT_FLOAT_EQ(timer.Remaining(), 2.5f);
    eQuantImpl::current = 7499;
    EXPECT_FALSE(timer.Elapsed());
    eQuantImpl::current = 7500;
    EXPECT_TRUE(timer.Elapsed());
    timer.Set(0.0f);
    EXPECT_FALSE(timer.IsSet());
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), 1e30f}) {
        timer.Set(bad);
        EXPECT_FALSE(timer.IsSet()) << bad;
    }
}

TEST_F(QuestThreadsTest, ASavedGameRestoresLaunchTimesAndWaitingReactionsByQuestName) {
    for (const char* name : {"q1", "q2"}) {
        SC_Quest& quest = AddQuest(name);
        Commands(quest.VictoryReaction()).Clear();
        Commands(quest.VictoryReaction()).CreateItemByName("Test wait");
    }
    flags[0] = true;
    StartGame();
    Quant();
    flags[1] = true;
    Quant(300);
    ASSERT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_VICTORY);
    const uint32_t launched = QuestList().Quest(0)->LaunchTime();
    const Saved saved = Save();
    events.clear();

    Load(saved);
    ASSERT_EQ(QuestList().Count(), 2);
    EXPECT_EQ(QuestList().Quest(0)->LaunchTime(), launched);
    EXPECT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_VICTORY);
    EXPECT_EQ(Threads().Running().size(), 2u);
    const int compiled = Threads().Collection().Count();
    StartGame();
    EXPECT_EQ(Threads().Collection().Count(), compiled) << "game mode prepares a loaded game's quests once";
    Quant(1000);
    EXPECT_EQ(events, (std::vector<std::string>{"mark waited", "mark waited"}));

    // Stored again right after a load, the saved game reads the same.
    Load(saved);
    const Saved again = Save();
    EXPECT_EQ(again.mission, saved.mission);
    EXPECT_EQ(again.quests, saved.quests);
    EXPECT_EQ(again.threads, saved.threads);
}

// The poll keeps its phase across a save: a restored game polls when the saved one would have,
// not at once as a game that has just started.
TEST_F(QuestThreadsTest, ARestoredGamePollsAtTheSavedMoments) {
    AddQuest("q1");
    StartGame();
    Quant(10);   // armed: the next poll 250 ms after this one
    Quant(100);
    const Saved saved = Save();
    EXPECT_NE(saved.quests.find("{quests_poll_due "), std::string::npos) << saved.quests;
    Load(saved);
    EXPECT_EQ(Save().quests, saved.quests);
    StartGame();
    flags[0] = true;
    SC_Quest& quest = *QuestList().Quest(0);
    Quant(10);
    EXPECT_FALSE(quest.Launched()) << "not due yet in the saved game";
    Quant(140);
    EXPECT_TRUE(quest.Launched()) << "due 250 ms after the last poll";
}

TEST_F(QuestThreadsTest, ARenamedQuestLosesItsRunningStateAndUnknownBlocksAreSkipped) {
    AddQuest("q1");
    flags[0] = true;
    StartGame();
    Quant();
    ASSERT_NE(QuestList().Quest(0)->LaunchTime(), 0u);
    Saved saved = Save();
    ASSERT_EQ(saved.mission.rfind("{q1\n", 0), 0u) << saved.mission;
    saved.mission.replace(0, 4, "{q9\n");
    Load(saved);
    EXPECT_EQ(QuestList().Quest(0)->LaunchTime(), 0u);
    EXPECT_TRUE(QuestList().Quest(0)->Launched()) << "the mission's data keeps the flag";
}

// A days counter under a condition's top atom counts on after a load from the day it had reached;
// one its quest had not started at the save stays unstarted through the days before its launch and
// starts at its first evaluation after the load, as it does in the straight game.
TEST_F(QuestThreadsTest, ADaysCounterInAConditionKeepsItsCountAcrossASave) {
    AddDaysQuest("q1", 0, 4.0f);
    AddDaysQuest("q2", 1, 3.0f);
    flags[0] = true;
    StartGame();
    Quant(300);
    NewDays(2);
    Quant(300);
    ASSERT_TRUE(QuestList().Quest(0)->Launched());
    ASSERT_FALSE(QuestList().Quest(1)->Launched());
    const Saved saved = Save();
    EXPECT_NE(OneLine(saved.quests).find("{v_c {atom} {below 1 {atom 2.0} } }"), std::string::npos) << saved.quests;

    Load(saved);
    EXPECT_EQ(Save().quests, saved.quests) << "stored again right after the load";
    StartGame();
    NewDays(1);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_ACTIVE) << "three days of four";
    flags[1] = true;
    Quant(300);
    ASSERT_TRUE(QuestList().Quest(1)->Launched());
    NewDays(1);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_VICTORY) << "the fourth day of four";
    NewDays(1);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(1)->State(), SC_Quest::QS_ACTIVE) << "two days since its launch, none before";
    NewDays(1);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(1)->State(), SC_Quest::QS_VICTORY);
}

// What the writer never writes beside a condition's atom is refused at its place; a save without
// the block (an older one) loads, its counter starting afresh.
TEST_F(QuestThreadsTest, SavedAtomsBelowAConditionTakeOnlyWhatTheGameWrites) {
    AddDaysQuest("q1", 0, 3.0f);
    flags[0] = true;
    StartGame();
    Quant(300);
    NewDays(1);
    Quant(300);
    Saved saved = Save();
    saved.quests = OneLine(saved.quests);
    const std::string below = "{below 1 {atom 1.0} }";
    ASSERT_NE(saved.quests.find(below), std::string::npos) << saved.quests;
    for (const char* wrong : {"{below 2 {atom 1.0}}", "{below 9 {atom 1.0}}", "{below 0 {atom 1.0}}", "{below 1 {atom}}",
                              "{below 1 {atom 1.0 2.0}}", "{below 1 {atom 1.5}}", "{below 1}", "{below {atom 1.0}}",
                              "{below 1 {atom 1.0} 1 {atom 1.0}}", "{below 1 {data 1.0}}", "{below 1.0 {atom 1.0}}",
                              "{below 1 {atom -1.0}}", "{below x {atom 1.0}}"}) {
        Saved text = saved;
        text.quests.replace(text.quests.find(below), below.size(), wrong);
        EXPECT_THROW(Load(text), xIo::xSdl::EFormat) << wrong;
    }
    Saved older = saved;
    older.quests.erase(older.quests.find(below), below.size());
    Load(older);
    StartGame();
    NewDays(3);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_ACTIVE) << "an older save's counter starts at the load";
    NewDays(3);
    Quant(300);
    EXPECT_EQ(QuestList().Quest(0)->State(), SC_Quest::QS_VICTORY);
}

TEST_F(QuestThreadsTest, TheQuestPageStoresTheItemsAndTheQuestData) {
    SC_Quest& quest = AddQuest("q1");
    quest.Data().Kingdom() = "k1";
    const std::string text = StoreText([](xIo::xSdl::eWriter& w) { QuestList().StoreTo(w, xScene::PLACE_MISSION); });
    for (const char* part : {"launch_condition", "victory_reaction", "\"test flag1\"", "quest_data", "\"k1\"", "\"Active\""})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    OpenScene();
    auto reader = xIo::xSdl::eReader::FromText(text, "/map/test/test.mi");
    QuestList().LoadFrom(reader, xScene::PLACE_MISSION);
    EXPECT_EQ(StoreText([](xIo::xSdl::eWriter& w) { QuestList().StoreTo(w, xScene::PLACE_MISSION); }), text);
    EXPECT_EQ(Terms(QuestList().Quest(0)->VictoryCondition()).Count(), 1);
}

}  // namespace
