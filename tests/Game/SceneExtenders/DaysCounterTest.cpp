// The day counter: when the first day ends, its saved form and its resumption, the editor, and
// the day's length as a tunable the peers share.
#include "Game/SceneExtenders/DaysCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/SceneExtenders/WorldManagersFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/QuantClock.h"
#include "engine/core/SetRegistry.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "support/LogCapture.h"

namespace {

using Game::DaysCounter;
using KingdomsTest::EventRecorder;

class DaysCounterTest : public WorldModelTest::WorldManagersFixture {
protected:
    static DaysCounter& Counter() { return *DaysCounter::Get(); }
    static xSet::eFloat& LongDay() { return *static_cast<xSet::eFloat*>(xSet::Search(DaysCounter::LONG_DAY, xSet::eType::Float)); }
    // "<day>@<game time>" for every new day.
    std::vector<std::string> days;
    EventRecorder recorder{{DaysCounter::EV_NEW_DAY}, [this](const eEvent& e) {
                               days.push_back(std::to_string(e.DataAs<Game::NewDayEventData>()->days) + "@" +
                                              std::to_string(eQuantImpl::current));
                           }};
};

TEST_F(DaysCounterTest, TheFirstDayEndsInTheFirstQuantAtOrAfterItsLength) {
    EXPECT_EQ(LongDay().Get(), 20.0f);
    GameMode(true);
    Quant();  // the first game-mode quant, at 16 ms, starts the day
    EXPECT_EQ(Counter().GetTimer().Due(), 20016u);
    Quant(1249);
    EXPECT_TRUE(days.empty());
    Quant();
    EXPECT_EQ(days, (std::vector<std::string>{"2@20016"}));
    EXPECT_EQ(Counter().GetDaysCount(), 2);
    // The next day counts from the quant after: 20 s plus the quant in which the day ended.
    LongDay().Set(1.0f);
    Quant(63);
    EXPECT_EQ(days.size(), 1u);
    Quant();
    EXPECT_EQ(days.back(), "3@21040") << "started at 20032, due at 21032";
}

TEST_F(DaysCounterTest, NoDayPassesInTheEditorOrWhileTheGameHolds) {
    Quant(2000);
    EXPECT_TRUE(days.empty());
    EXPECT_EQ(Counter().GetTimer().Due(), 0u) << "not even started";
    EXPECT_EQ(Counter().GetDaysCount(), 1);
}

TEST_F(DaysCounterTest, ASaveMidDayResumesTheSameDueMomentAndDay) {
    GameMode(true);
    LongDay().Set(1.0f);
    Quant(200);  // days end at 1024, 2048, 3072 (each started a quant after the last): day 4, the next due at 4088
    ASSERT_EQ(Counter().GetDaysCount(), 4);
    std::string text;
    DaysCounter fresh;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        Counter(), fresh, [](DaysCounter& d, xIo::xSdl::eWriter& w) { d.Store(w, nullptr); },
        [](DaysCounter& d, xIo::xSdl::eReader& r) { d.Load(r); }, &text));
    EXPECT_EQ(text, "{timer 4088}\n{days_count 4}\n");

    // The mission is loaded again into a new scene at the saved game time (3200 ms).
    xScene::Close();
    OpenScene().GameMode(true);
    LoadBlock(Counter(), text + "{dayscount 9} {seclasttime 3.5}");
    days.clear();
    Quant(55);
    EXPECT_TRUE(days.empty());
    Quant();
    EXPECT_EQ(days, (std::vector<std::string>{"5@4096"}));

    DaysCounter older;
    LoadBlock(older, "{dayscount 9} {seclasttime 3.5}");
    EXPECT_EQ(older.GetDaysCount(), 1) << "the older items are passed over";
    EXPECT_EQ(older.GetTimer().Due(), 0u);
}

TEST_F(DaysCounterTest, ADayLengthNoTimerTakesStopsTheDaysAndIsReportedOnce) {
    GameMode(true);
    TestSupport::LogCapture log;
    log.Record(1);
    LongDay().Set(-3.0f);
    Quant(10);
    EXPECT_TRUE(days.empty());
    ASSERT_EQ(log.error.lines.size(), 1u);
    EXPECT_NE(log.error.lines[0].find("Timer 'zqLongDay': period -3 s refused"), std::string::npos) << log.error.lines[0];
    LongDay().Set(0.1f);
    Quant(10);
    EXPECT_EQ(days.size(), 1u);
}

TEST_F(DaysCounterTest, TheDayLengthCannotChangeInAMultiplayerGame) {
    LongDay().Set(5.0f);
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    xConsole::eCapture console;
    LongDay().Set(7.0f);
    EXPECT_EQ(LongDay().Get(), 5.0f) << "the value in force stays";
    EXPECT_EQ(console.Lines(), (std::vector<string>{"zqLongDay: refused in a multiplayer game (the peers keep 5.0)"}));
    Game::Multiplayer::Done();
    LongDay().Set(7.0f);
    EXPECT_EQ(LongDay().Get(), 7.0f);
}

}  // namespace
