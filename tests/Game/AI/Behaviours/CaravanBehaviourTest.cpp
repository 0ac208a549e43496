// Caravans: the table's rows (a distance equal to a bound falls to the next row, none past the
// last), a missing or malformed table, the gold of a spawned caravan by its distance to its
// kingdom's first market, the three console lines and the report without a market, and the work
// choice: a market, else a castle, else death once.
#include <gtest/gtest.h>

#include "Game/AI/Behaviours/CaravanBehaviour.h"
#include "Game/AI/Behaviours/CaravanTable.h"
#include "Game/AI/Tasks/PayDutyTask/PayDutyTask.h"
#include "Game/AI/Tasks/TownFixture.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/entity/Notify.h"
#include "engine/io/Sdl/Reader.h"
#include "support/SampleData.h"

namespace HeroTasksTest {
namespace {

using namespace Game::AI;

// Passes the real resource name as the source of the text, so that a parse error names the same
// place as it would for the mounted table.
CaravanTable TableOf(const std::string& text) {
    CaravanTable table;
    auto reader = xIo::xSdl::eReader::FromText(text, CaravanTable::RESOURCE);
    table.Read(reader);
    return table;
}

// The numbers are read in pairs of bound and money: (50, 100), (100, 250), (200, 400). A distance
// of 49.9 is below 50 and gives 100; exactly 50 is not below it and gives 250; 200 is below no
// bound and gives 0.
TEST(CaravanTableTest, TheFirstBoundAboveTheDistanceGivesTheMoney) {
    const CaravanTable table = TableOf("{50 100 100 250 200 400}");
    ASSERT_EQ(table.Rows().size(), 3u);
    for (const auto& [distance, money] : {std::pair{30.0f, 100}, std::pair{50.0f, 250}, std::pair{150.0f, 400}, std::pair{200.0f, 0},
                                          std::pair{999.0f, 0}, std::pair{49.9f, 100}})
        EXPECT_EQ(table.MoneyFor(distance), money) << distance;
}

TEST(CaravanTableTest, AMalformedTableIsReportedWithItsPlaceAndKeepsTheRowsBefore) {
    xConsole::eCapture console;
    const CaravanTable table = TableOf("{50 100\n 100 x 200 400}");
    ASSERT_EQ(table.Rows().size(), 1u);
    EXPECT_EQ(table.MoneyFor(10.0f), 100);
    EXPECT_NE(console.Text().find("/set/caravans.set(2,"), std::string::npos) << console.Text();
    EXPECT_NE(console.Text().find("1 rows read"), std::string::npos);
}

// The table stays usable after a failed load: it has no rows, and even distance 0 finds no bound
// above it.
TEST(CaravanTableTest, AMissingTableIsOneWarningAndNoGold) {
    CaravanTable table;
    xDebug::eCapture reports;
    table.LoadFrom("/set/no_such_caravans.set");
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.MoneyFor(0.0f), 0);
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_NE(reports.Texts()[0].find("/set/no_such_caravans.set"), std::string::npos);
}

class Caravans : public Town {
protected:
    void SetUp() override {
        Town::SetUp();
        // The log's list of codes is static, so it is set anew for each test. Deaths counts this
        // one code in what the log has recorded.
        WorldModelTest::NotifyLog::Codes() = {Behaviour::NC_DIE_AT_ONCE};
    }
    // Adds both purses, so the tests hold however the gold is split between tax and personal
    // money.
    static float Gold(xEntity::eEntity* caravan) { return Game::Unit::GetTaxMoney(caravan) + Game::Unit::GetPersonalMoney(caravan); }
    static int Deaths(xEntity::eEntity* unit) {
        int count = 0;
        for (unsigned code : Game::FindExtender<WorldModelTest::NotifyLog>(unit)->codes) count += code == Behaviour::NC_DIE_AT_ONCE;
        return count;
    }
    // The gold is checked on caravans that have received this notification. Tests that look only
    // at the choice of task use Make alone.
    xEntity::eEntity* Spawned(const Vec3& at) {
        xEntity::eEntity* caravan = Make("caravan", "red", at);
        xEntity::eNotify(71).Send(caravan);
        return caravan;
    }
};

// The red market stands at (100, 100) and the caravans share its y, so the distance is 100 - x:
// 30, 50, 150 and 200. The blue market would give other results: the first caravan is about 122
// from it, not 30.
TEST_F(Caravans, ASpawnedCaravanCarriesTheSampleTablesGoldForItsDistanceToTheMarket) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    Place("bazaar", "blue", Vec3(0.0f, 0.0f, 0.0f));  // not its kingdom's
    Place("bazaar", "red", Vec3(100.0f, 100.0f, 0.0f));
    for (const auto& [x, gold] : {std::pair{70.0f, 100.0f}, std::pair{50.0f, 250.0f}, std::pair{-50.0f, 400.0f}, std::pair{-100.0f, 0.0f}})
        EXPECT_FLOAT_EQ(Gold(Spawned(Vec3(x, 100.0f, 0.0f))), gold) << 100.0f - x;
}

// With no market the origin serves as the target, so the caravan at x = 30 is 30 away and still
// gets its 100.
TEST_F(Caravans, WithoutAMarketItWritesThreeLinesReportsAndMeasuresFromTheOrigin) {
    ASSERT_TRUE(TestSupport::MountSampleData());
    xConsole::eCapture console;
    xDebug::eCapture reports;
    xEntity::eEntity* caravan = Spawned(Vec3(30.0f, 0.0f, 0.0f));
    const std::vector<string> lines = console.Lines();
    // Guards the access to the third line below. More lines may follow, so the count is a lower
    // bound.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\xC1\xEB\xE8\xED! \xCD\xF3 \xF0\xE0\xE7\xE2\xE5 \xF2\xE0\xEA \xEC\xEE\xE6\xED\xEE?") << "in Windows-1251";
    EXPECT_EQ(lines[2], "\xC2\xF1\xB8, \xED\xE0\xE4\xEE\xE5\xEB\xEE, \xF1\xE5\xE9\xF7\xE0\xF1 \xF3\xEF\xE0\xE4\xF3 ...");
    ASSERT_EQ(reports.Texts().size(), 1u);
    EXPECT_EQ(reports.Texts()[0], "Caravan not found target position.");
    EXPECT_FLOAT_EQ(Gold(caravan), 100.0f);
}

TEST_F(Caravans, OutsideTheGameModeNoGoldIsGiven) {
    // The mode must be off before Spawned runs, because the gold is handed out during that call.
    GameMode(false);
    EXPECT_EQ(Gold(Spawned(Vec3(10.0f, 0.0f, 0.0f))), 0.0f);
}

// One caravan goes through the choices in turn. ResetTask between them takes away the previous
// task, so each result comes from a new choice.
TEST_F(Caravans, ItPaysAtAMarketElseACastleElseDiesOnce) {
    xEntity::eEntity* caravan = Make("caravan", "red");
    Behaviour& behaviour = BehaviourOf(caravan);
    xEntity::eEntity* keep = Place("citadel", "red", Vec3(30.0f, 0.0f, 0.0f));
    behaviour.ChooseWorkTask(nullptr);
    ASSERT_EQ(CurrentId(caravan), PayDutyTask::TYPE_NAME);
    // The cast is sound only because the line above has stopped the test for a task with any other
    // id.
    const auto* pay = static_cast<const PayDutyTask*>(Current(caravan));
    EXPECT_EQ(pay->Use().Building(), keep) << "no market: the castle";
    EXPECT_TRUE(pay->Movement().isDie);
    behaviour.ResetTask();
    // The market stands at x = 60 and the castle at x = 30 is still alive, so the castle is passed
    // over for the market, not for want of a castle.
    xEntity::eEntity* market = Place("bazaar", "red", Vec3(60.0f, 0.0f, 0.0f));
    behaviour.ChooseWorkTask(nullptr);
    EXPECT_EQ(static_cast<const PayDutyTask*>(Current(caravan))->Use().Building(), market) << "a market first";
    behaviour.ResetTask();
    // Killing both buildings is enough to rule them out; they need not be removed from the world.
    Kill(keep);
    Kill(market);
    behaviour.ChooseWorkTask(nullptr);
    EXPECT_EQ(Current(caravan), nullptr);
    EXPECT_EQ(Deaths(caravan), 1) << "neither: it dies";
    // The log keeps its earlier entry, so a count that stays at 1 means that this last choice sent
    // no second notification.
    Kill(caravan);
    behaviour.ChooseWorkTask(nullptr);
    EXPECT_EQ(Deaths(caravan), 1) << "a dead caravan is not sent to die again";
}

}  // namespace
}  // namespace HeroTasksTest
