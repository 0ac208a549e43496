// The units' voice lines: only the current player's units near the camera speak; the table,
// the skip counter, one ask per unit kind and ask kind in the queue, the unit kind of several
// classes, the counters' limit, and the queue playing its lines at the units.
#include "Game/Sound/AskManager.h"

#include <gtest/gtest.h>

#include "EntitySoundFixture.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Spawn.h"
#include "engine/render/Camera.h"
#include "support/TempFolder.h"

namespace {

using Game::Sound::AskManager;
using Game::Sound::NotifyPlayerUnitVoice;

// The ask kind the tests share. Both the sample table and the tables written out below give the
// warrior an entry under it.
const eTag LEVEL_UP("level_up");

// Puts the camera at the origin, so a unit's distance from it can be read off the position passed
// to At. Tests either go through NotifyPlayerUnitVoice, which checks player, entity and distance
// first, or call Ask directly to reach the counters and the queue without those checks.
class AskManagerTest : public SoundTest::EntitySoundFixture {
protected:
    void SetUp() override {
        EntitySoundFixture::SetUp();
        // The perspective camera is global, so its view is kept here and put back in TearDown;
        // otherwise later tests would inherit this one.
        m_eye = xRender::cameraPerspective.Position();
        m_target = xRender::cameraPerspective.Target();
        xRender::cameraPerspective.SetView(Vec3(), Vec3(1.0f, 0.0f, 0.0f));
        // The two definitions differ in their fatherland alone, so a test that compares them
        // isolates the check of the kingdom.
        for (const char* kingdom : {"red", "blue"})
            Define(std::string(kingdom) + "_warrior", std::string(R"({extenders {"entityclasses" "unit" "hero" "warrior"}
                {"entitynationality" {fatherland {kingdomdescriptor ")") + kingdom + R"("}} {havefatherland true}}})");
        // Belongs to two unit classes and has no nationality, which is enough for tests that call
        // Ask directly.
        Define("guard_warrior", R"({extenders {"entityclasses" "warrior" "guard"}})");
        // The sample's table: a warrior's level-up is spoken, with a skip counter of 2.
        Asks().Init();
    }
    void TearDown() override {
        xRender::cameraPerspective.SetView(m_eye, m_target);
        EntitySoundFixture::TearDown();
    }
    static AskManager& Asks() { return *AskManager::Get(); }
    // A test that does not call this has no current player, and NotifyPlayerUnitVoice then drops
    // its asks.
    static void RedPlays() { Players().SetCurrentPlayer(Players().CreatePlayer("Alice", Game::KingdomDescriptor(eTag("red")))); }
    // Spawns a live entity into the scene's world, unlike a bare eId of the definition's name,
    // which gives the raw entity. The default place is 10 from the camera, well inside the
    // sample's range of 100.
    static xEntity::eEntity* At(const char* definition, Vec3 at = Vec3(10.0f, 0.0f, 0.0f)) {
        return xEntity::eSpawn(xEntity::xRaw::eId(definition)).World(&xScene::eScene::the->World()).Position(at).Entity();
    }
    // The ask table of the text, read as the scene reads its own.
    void UseTable(const std::string& xml) {
        // Each call overwrites the same file, mounts the folder over the units' path and runs Init
        // again, so a test may switch tables halfway. A failed ASSERT in here leaves this helper
        // but not the test that called it.
        m_tables.Write("ask.xml", xml);
        ASSERT_TRUE(xIo::xRepository::Mount(m_tables.Path().string(), "/gamedata/units/"));
        Asks().Init();
    }
    // The root settings stand beside the list of units, not inside it.
    static std::string Table(const std::string& root, const std::string& units) {
        return "<Asks>" + root + "<UnitsAskList>" + units + "</UnitsAskList></Asks>";
    }

    TestSupport::TempFolder m_tables;
    Vec3 m_eye;
    Vec3 m_target;
};

TEST_F(AskManagerTest, TheSampleTableReadsIntoItsCells) {
    EXPECT_EQ(Asks().AskKinds().Size(), 19);
    EXPECT_EQ(Asks().UnitKinds().Size(), 19);
    EXPECT_EQ(Asks().Table().Size(), AskManager::CELLS);
    // Kept squared so that squared distances can be compared with it: 100 * 100 = 10000.
    EXPECT_EQ(Asks().Range(), 10000.0f) << "rangeMax 100, squared";
    // With a minimum of 2 and a range of 0 a fresh counter is exactly 2, which is why the counters
    // in the other tests can be predicted.
    EXPECT_EQ(Asks().MinCount(), 2);
    EXPECT_EQ(Asks().CounterRange(), 0);
    const AskManager::Cell* cell = Asks().FindCell(eTag("warrior"), LEVEL_UP);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->useSkipCounter);
    EXPECT_EQ(cell->prob, 1.0f);
    // In seconds: the wait before a line is 0.5 plus up to 0.5, which the queue shows as 500 to
    // 1000 ms.
    EXPECT_EQ(cell->minPause, 0.5f);
    EXPECT_EQ(cell->pauseRange, 0.5f);
    EXPECT_EQ(cell->values[0], eTag("voice/warrior/level_up_1"));
    EXPECT_EQ(cell->values[1], eTag("voice/warrior/level_up_2"));
    EXPECT_TRUE(cell->values[2].empty());
    // The guard gets a cell too, not null, but its probability of 0 keeps it silent for this ask.
    const AskManager::Cell* other = Asks().FindCell(eTag("guard"), LEVEL_UP);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->prob, 0.0f);
    EXPECT_EQ(other->minPause, AskManager::MIN_PAUSE);
}

// The first ask sets the counter to 2 and speaks. The second lowers it to 1 and stays silent. The
// third finds it run down, sets it to 2 again and speaks.
TEST_F(AskManagerTest, TheSkipCounterLetsAUnitSpeakEveryOtherAsk) {
    RedPlays();
    xEntity::eEntity* warrior = At("red_warrior");
    const uint16_t id = warrior->ActorId();
    std::vector<int> counters;
    std::vector<int> queued;
    for (int ask = 0; ask < 3; ++ask) {
        NotifyPlayerUnitVoice(warrior, LEVEL_UP);
        // Counter and queue are read before time passes, because the quants below empty the queue.
        counters.push_back(Asks().CounterOf(id));
        queued.push_back(Asks().Queue().Size());
        // 30 quants of 100 ms are 3000 ms, against a pause of at most 1000 ms plus the line
        // itself.
        Play(30);  // the pause and the line are over
        EXPECT_EQ(Asks().Queue().Size(), 0) << ask;
    }
    EXPECT_EQ(counters, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(queued, (std::vector<int>{1, 0, 1})) << "speak, silent, speak";
}

TEST_F(AskManagerTest, AQueuedLineStartsAfterItsPauseFollowsItsUnitAndEndsWithIt) {
    RedPlays();
    xEntity::eEntity* warrior = At("red_warrior");
    NotifyPlayerUnitVoice(warrior, LEVEL_UP);
    ASSERT_EQ(Asks().Queue().Size(), 1);
    const AskManager::QueuedAsk& queued = Asks().Queue()[0];
    // A start is a time on the game clock in milliseconds; these bounds hold because the clock
    // still stands at 0 when the unit asks.
    EXPECT_GE(queued.start, 500u);
    EXPECT_LE(queued.start, 1000u);
    EXPECT_EQ(queued.unit, eTag("warrior"));
    EXPECT_TRUE(queued.sound == "voice/warrior/level_up_1" || queued.sound == "voice/warrior/level_up_2") << queued.sound;
    EXPECT_EQ(xRnd::synced.Counter(), 0u) << "asks draw from the local generator";
    // Copied because the entry's own start becomes 0 once the line plays. The loop stops one quant
    // short of it: with a start of 730 it ends at 700, where the line still waits, and the next
    // quant reaches 800 and plays it.
    const uint32_t start = queued.start;
    while (eQuantImpl::current + 100 < start) Play(1);
    EXPECT_TRUE(Playing().empty()) << "still waiting";
    Play(1);
    ASSERT_EQ(Playing().size(), 1u);
    // A search backwards from position 0 can match at the beginning only, so this tests the prefix
    // and leaves open which of the two lines was drawn.
    EXPECT_EQ(Playing()[0].rfind("voice/warrior/level_up_", 0), 0u) << Playing()[0] << ": the line's .wav";
    // A start of 0 marks an entry whose line is playing; it stays in the queue until the line
    // ends.
    EXPECT_EQ(Asks().Queue()[0].start, 0u);

    const Vec3 moved(20.0f, 5.0f, 0.0f);
    warrior->SetPlacement(&moved, nullptr);
    Play(1);
    EXPECT_EQ(xScene::xSound::eSceneSound::Get()->Sounds()[0].position, moved);
    // The queue notices the deletion in the next quant, so the checks come after one.
    xEntity::Delete(warrior, 0);
    Play(1);
    EXPECT_EQ(Asks().Queue().Size(), 0) << "the unit has gone: so has its line";
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AskManagerTest, OnlyTheCurrentPlayersUnitsNearerThanTheRangeSpeak) {
    NotifyPlayerUnitVoice(At("red_warrior"), LEVEL_UP);
    // A refused ask leaves no counter behind either: the checks come before the counting, so a
    // silent unit does not use up its turn.
    EXPECT_EQ(Asks().Counters().Size(), 0) << "no current player";
    RedPlays();
    NotifyPlayerUnitVoice(At("blue_warrior"), LEVEL_UP);
    NotifyPlayerUnitVoice(xEntity::xRaw::eId("red_warrior").Entity(), LEVEL_UP);
    NotifyPlayerUnitVoice(nullptr, LEVEL_UP);
    // The comparison is strict: 100 squared is 10000, which is not below the range, while 99.9
    // squared is 9980.01 and passes further down.
    NotifyPlayerUnitVoice(At("red_warrior", Vec3(100.0f, 0.0f, 0.0f)), LEVEL_UP);
    NotifyPlayerUnitVoice(At("red_warrior"), eTag("no_such_ask"));
    EXPECT_EQ(Asks().Queue().Size(), 0) << "another kingdom, a raw entity, none, exactly 100 away, an unknown ask";
    EXPECT_EQ(Asks().Counters().Size(), 0);
    NotifyPlayerUnitVoice(At("red_warrior", Vec3(99.9f, 0.0f, 0.0f)), LEVEL_UP);
    EXPECT_EQ(Asks().Queue().Size(), 1) << "99.9 away";
}

TEST_F(AskManagerTest, OneAskOfAUnitKindAndAskKindWaitsAtATimeAndAGuardWarriorSpeaksAsAGuard) {
    UseTable(Table("<b_x>true</b_x>", R"(<guard><buying><f_prob>1.0</f_prob><s_val0>voice/guard/buy</s_val0></buying></guard>
        <warrior><buying><f_prob>1.0</f_prob><b_use_skip_counter>false</b_use_skip_counter><s_val0>voice/warrior/buy</s_val0>
        </buying></warrior>)"));
    const eTag buying("buying");
    xEntity::eEntity* first = At("red_warrior");
    xEntity::eEntity* second = At("red_warrior");
    // Ask does not look at the current player, so this test needs no RedPlays.
    Asks().Ask(first, buying);
    // The same unit kind and ask kind are already waiting, so nothing is queued, yet this unit's
    // counter is still set.
    Asks().Ask(second, buying);
    ASSERT_EQ(Asks().Queue().Size(), 1) << "two heroes buying at once: the first is queued";
    EXPECT_EQ(Asks().Queue()[0].actor, first->ActorId());
    EXPECT_EQ(Asks().Counters().Size(), 2) << "both counters advance";

    // The definition lists "warrior" before "guard" and the guard still wins, so the order of the
    // classes does not decide. Being another unit kind, it can wait beside the warrior's ask.
    Asks().Ask(At("guard_warrior"), buying);
    ASSERT_EQ(Asks().Queue().Size(), 2);
    EXPECT_EQ(Asks().Queue()[1].unit, eTag("guard"));
    EXPECT_EQ(Asks().Queue()[1].sound, "voice/guard/buy");
}

TEST_F(AskManagerTest, TheCountersKeepTheLatestHundredSpeakersAndSaturateAtAByte) {
    std::vector<xEntity::eEntity*> warriors;
    for (int i = 0; i < 101; ++i) warriors.push_back(At("red_warrior"));
    // No quant runs in between, so the first line is still waiting and the other 99 asks add
    // counters but no entries.
    for (int i = 0; i < 100; ++i) Asks().Ask(warriors[i], LEVEL_UP);
    EXPECT_EQ(Asks().Counters().Size(), 100);
    EXPECT_EQ(Asks().CounterOf(warriors[0]->ActorId()), 2);
    EXPECT_EQ(Asks().Queue().Size(), 1);
    Asks().Ask(warriors[100], LEVEL_UP);
    EXPECT_EQ(Asks().Counters().Size(), 100);
    // -1 stands for a unit without a counter, which keeps it apart from a counter that has reached
    // 0.
    EXPECT_EQ(Asks().CounterOf(warriors[0]->ActorId()), -1) << "the 101st speaker pushes the oldest out";
    EXPECT_EQ(Asks().CounterOf(warriors[1]->ActorId()), 2);
    EXPECT_EQ(Asks().CounterOf(warriors[100]->ActorId()), 2);

    struct Case {
        int min;
        int max;
        int counterRange;
        int counter;
    };
    // A maximum below the minimum gives a range of 0, not 1 - 3 = -2. A count of 300 is held at
    // 255 and -5 is raised to 0, so neither wraps around in the byte.
    const Case cases[] = {{3, 1, 0, 3}, {300, 300, 0, 255}, {-5, -5, 0, 0}};
    for (const Case& c : cases) {
        UseTable(Table("<i_askRndMinCount>" + std::to_string(c.min) + "</i_askRndMinCount><i_askRndMaxCount>" +
                           std::to_string(c.max) + "</i_askRndMaxCount>",
                       "<warrior><level_up><f_prob>1.0</f_prob><s_val0>x</s_val0></level_up></warrior>"));
        EXPECT_EQ(Asks().CounterRange(), c.counterRange) << c.min << " " << c.max;
        // A new warrior for each case has no counter yet, so the value read is the fresh one.
        xEntity::eEntity* warrior = At("red_warrior");
        Asks().Ask(warrior, LEVEL_UP);
        EXPECT_EQ(Asks().CounterOf(warrior->ActorId()), c.counter) << c.min << " " << c.max;
    }
}

TEST_F(AskManagerTest, WithoutAReadableTableNobodySpeaks) {
    xConsole::eCapture console;
    // The root element is not closed, so the whole file fails to parse; the wrong value type
    // inside it is not what is reported here.
    UseTable("<Asks><UnitsAskList><warrior><level_up><s_prob>loud</s_prob></level_up></warrior>");
    const std::string text = console.Text();
    EXPECT_NE(text.find("AskManager::LoadAsks can't load \"/gameData/units/ask.xml\""), std::string::npos) << text;
    EXPECT_EQ(Asks().Range(), 10000.0f);
    Asks().Ask(At("red_warrior"), LEVEL_UP);
    EXPECT_EQ(Asks().Queue().Size(), 0);

    // Now the XML is well formed and one value has the wrong type. The cell exists all the same,
    // with the default probability of 0.
    UseTable(Table("", "<warrior><level_up><s_prob>loud</s_prob></level_up></warrior>"));
    EXPECT_NE(console.Text().find("/gameData/units/ask.xml"), std::string::npos);
    EXPECT_EQ(Asks().FindCell(eTag("warrior"), LEVEL_UP)->prob, 0.0f) << "a value of the wrong type: the defaults";

    // Unmounts everything, so ask.xml cannot be found at all. That counts as a normal state,
    // unlike a file that is there but cannot be read.
    xIo::xRepository::Reset();
    xConsole::eCapture quiet;
    Asks().Init();
    EXPECT_EQ(quiet.Text(), "") << "no table at all: no report";
    Asks().Ask(At("red_warrior"), LEVEL_UP);
    EXPECT_EQ(Asks().Queue().Size(), 0);
}

}  // namespace
