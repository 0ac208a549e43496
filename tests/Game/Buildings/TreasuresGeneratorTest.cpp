// The money of things in the world: an entity's treasury from its definition, and a building's
// daily income - raised by its kingdom's bonus, paid only while it lives and stands, its saved
// per-day amounts - with the cheat that sets the bonus.
#include "Game/Buildings/TreasuresGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Buildings/BuildingFixture.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Kingdoms/CheatMoneyGenerator.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeperExtender.h"
#include "Game/SceneExtenders/DaysCounter.h"
#include "engine/core/DebugCapture.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/net/Multiplayer.h"
#include "engine/script/Console.h"

namespace {

using Game::TreasureKeeper;
using Game::TreasuresGenerator;
// Places buildings whose definitions give an amount per day, sends the new day event by hand and
// reads what reached the kingdom or the building's own account. The kingdom "red" starts each test
// with 100 gold, and the bonus's deadline is passed by moving the quant clock forward directly.
// The saved form of the amounts, the treasuries that definitions give to other entities and the
// cheat for the bonus are checked without a day passing.
constexpr int GENERATOR_MONEY = TreasureKeeper::MONEY;

class TreasuresGeneratorTest : public BuildingsTest::BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // The kind of cash machine decides who is paid: this castle's income goes to the kingdom's
        // treasury, while the next type's plain cash machine keeps it in the building's own
        // account.
        Define("castle_income", R"({extenders {"building" {building_value 100.0} {castlecashmachine {base}}}
                                   {"entitynationality"} {"ideath.buildingdeath"} {"health" {value_new {max 100.0}}}
                                   {"treasuresgenerator" {perday "money" 10.0 "wood" 2.0}}})");
        Define("site_income", R"({extenders {"building" {cashmachine {base}}} {"entitynationality"} {"ideath.buildingdeath"}
                                 {"health" {value_new {max 100.0} {current 10.0}}}
                                 {"treasuresgenerator" {perday "money" 10.0}}})");
        // It has a generator but no building, which is the case the generator reports instead of
        // paying.
        Define("stone", R"({extenders {"ideath.buildingdeath"} {"treasuresgenerator" {perday "money" 10.0}}})");
        Define("chest", R"({extenders {"treasures" {"allowed" "money"} {treasurekeeper "money" 50.0}}})");
        Red().SetTreasure(GENERATOR_MONEY, 100.0f);
    }
    static Game::Kingdom& Red() { return *Kingdoms().FindKingdomByName("red"); }
    static void NewDay() { eEvent(Game::DaysCounter::EV_NEW_DAY, new Game::NewDayEventData(2)).Send(); }
    static TreasuresGenerator& GeneratorOf(xEntity::eEntity* e) { return *xEntity::Extender<TreasuresGenerator>(e); }
};

TEST_F(TreasuresGeneratorTest, ACastlePaysItsKingdomRaisedByTheBonusUntilItsDeadline) {
    xEntity::eEntity* castle = Place("castle_income", "red");
    // 50 percent for 10 seconds: the castle's 10 gold a day become 15.
    Red().SetMoneyPercent(50.0f, 10.0f);
    EXPECT_EQ(GeneratorOf(castle).GetRate(GENERATOR_MONEY), 15.0f);
    EXPECT_EQ(GeneratorOf(castle).GetRate(TreasureKeeper::WOOD), 2.0f) << "wood takes no bonus";
    NewDay();
    EXPECT_EQ(Red().Get(GENERATOR_MONEY), 115.0f);
    // The clock counts milliseconds, so this is just past the 10 seconds. The next day then adds
    // the plain 10 to the 115 already there.
    eQuantImpl::current += 10001;
    NewDay();
    EXPECT_EQ(Red().Get(GENERATOR_MONEY), 125.0f) << "after the deadline, the plain amount";
}

TEST_F(TreasuresGeneratorTest, NothingIsPaidUnderConstructionWhenDeadOrWithoutBuilding) {
    xEntity::eEntity* site = PlaceSite("site_income", "red");
    Game::TreasureKeeper& account = *Of(site).CashMachine()->GetAccount(0);
    NewDay();
    EXPECT_EQ(account.Get(GENERATOR_MONEY), 0.0f) << "under construction";
    // Full health ends the construction, but the building takes note of it only in the quant
    // played next.
    HealthOf(site).SetValue(100.0f);
    Quant();
    ASSERT_FALSE(Of(site).IsBuilding());
    NewDay();
    // 10 and not 20: the day missed under construction isn't paid later.
    EXPECT_EQ(account.Get(GENERATOR_MONEY), 10.0f) << "its own first account once it stands";

    xEntity::eEntity* stone = Place("stone");
    xDebug::eCapture reports;
    NewDay();
    const auto texts = reports.Texts();
    // Any of the captured reports may match, so other reports on the same day don't disturb the
    // test.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t == "TreasuresGenerator: can't find building: stone"; }));
    (void)stone;
}

TEST_F(TreasuresGeneratorTest, PerDayAmountsAreSavedAsFloatsAndReadBackSo) {
    xEntity::eEntity* castle = Place("castle_income", "red");
    // 10 from the definition plus 2.5 gives the 12.5 expected in the text.
    GeneratorOf(castle).AddRate(GENERATOR_MONEY, 2.5f);
    std::string text;
    EXPECT_TRUE(RoundTrip(GeneratorOf(castle), PrototypeOf<TreasuresGenerator>("castle_income"), &text));
    EXPECT_EQ(text, "{perday\n\t\"money\" 12.5\n\t\"wood\" 2.0\n}\n");
    TreasuresGenerator loaded;
    LoadInto(loaded, text);
    EXPECT_EQ(loaded.GetPerDay(GENERATOR_MONEY), 12.5f);
    // A negative amount (reachable through AddRate) is not saved.
    GeneratorOf(castle).AddRate(TreasureKeeper::WOOD, -5.0f);
    // Wood went from 2 to -3 and is left out of the text. The reader refuses a negative amount, so
    // writing it would make a block that can't be loaded.
    EXPECT_EQ(StoreOf(GeneratorOf(castle), static_cast<const TreasuresGenerator*>(nullptr)), "{perday\n\t\"money\" 12.5\n}\n");
    EXPECT_THROW(LoadInto(loaded, "{perday \"money\" -1.0}"), xIo::xSdl::EFormat);
}

TEST_F(TreasuresGeneratorTest, AnEntitysTreasuryComesFromItsDefinition) {
    xEntity::eEntity* chest = Place("chest");
    TreasureKeeper* keeper = Game::TreasureKeeperExtender::Get(chest);
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->IsEnabled(GENERATOR_MONEY));
    EXPECT_EQ(keeper->Get(GENERATOR_MONEY), 50.0f);
    EXPECT_FALSE(keeper->IsEnabled(TreasureKeeper::WOOD));
    xEntity::eEntity* walker = Place("walker");
    EXPECT_EQ(Game::TreasureKeeperExtender::Get(walker), nullptr);
    ASSERT_NE(Game::TreasureKeeperExtender::GetOrCreate(walker), nullptr);
    // A second call must hand back the keeper made by the first, not a fresh one.
    EXPECT_EQ(Game::TreasureKeeperExtender::GetOrCreate(walker), Game::TreasureKeeperExtender::Get(walker));
    EXPECT_EQ(Game::TreasureKeeperExtender::Get(nullptr), nullptr);
    auto& extender = *xEntity::Extender<Game::TreasureKeeperExtender>(chest);
    EXPECT_TRUE(RoundTrip(extender, PrototypeOf<Game::TreasureKeeperExtender>("chest")));
}

TEST_F(TreasuresGeneratorTest, TheCheatSetsTheBonusOutsideAMultiplayerGameOnly) {
    // The arguments are the kingdom's name, the percentage and the duration.
    xConsole::ExecString("zqCheatMoneyGenaratorMulti \"red\" 25.0 5.0");
    EXPECT_EQ(Red().GetMoneyPercent(), 25.0f);
    EXPECT_FALSE(Game::CheatMoneyGeneratorMulti("nowhere", 10.0f, 1.0f));
    // Starting multiplayer has to come last, since the cheat is refused from here on. The bonus
    // stays at the 25 set before, not 90.
    Game::Multiplayer::Init("Tarvane2", eCRC(), "@/user_content/", "user_content", "1.0", nullptr);
    EXPECT_FALSE(Game::CheatMoneyGeneratorMulti("red", 90.0f, 5.0f));
    EXPECT_EQ(Red().GetMoneyPercent(), 25.0f);
}

}  // namespace
