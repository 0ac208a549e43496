// The scene's game statistics: which kingdoms get a record, what each record counts in game mode,
// the saved form with its checks, and the console listing.
#include "Game/SaveLoad/GameStatistic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/KingdomEventData.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SaveLoad/PrintGameStatisticCommand.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitEventData.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/ToString.h"
#include "engine/io/Sdl/Format.h"
#include "engine/script/Console.h"
#include "support/SdlRoundTrip.h"

namespace SaveLoadTest {
namespace {

using Game::KingdomDescriptor;

// Sets up a scene with two human kingdoms at war, red and blue, and two of the computer's: "ai",
// red's enemy, and "friend", red's ally. Blue's relations to the computer's kingdoms are left
// unset, which the loss counts rely on.
class GameStatisticTest : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        ResetAll();
        // Registered before the scene opens, so that the scene has its statistics by the time the
        // kingdoms below are added; records are made as kingdoms arrive.
        Utility::RegisterSceneExtender<Game::GameStatistic>(1);
        OpenScene();
        // The second argument marks a kingdom as human, and only such kingdoms get a record.
        Kingdoms().AddKingdom(KingdomDescriptor(eTag("red"), true));
        Kingdoms().AddKingdom(KingdomDescriptor(eTag("blue"), true));
        Kingdoms().AddKingdom(KingdomDescriptor(eTag("ai")));
        Kingdoms().AddKingdom(KingdomDescriptor(eTag("friend")));
        // A relation is held for each direction, so both sides are set every time.
        Diplomacy().GetRelation(Red(), Ai()).value = Game::Diplomacy::ENEMY;
        Diplomacy().GetRelation(Ai(), Red()).value = Game::Diplomacy::ENEMY;
        Diplomacy().GetRelation(Red(), Blue()).value = Game::Diplomacy::ENEMY;
        Diplomacy().GetRelation(Blue(), Red()).value = Game::Diplomacy::ENEMY;
        Diplomacy().GetRelation(Red(), Friend()).value = Game::Diplomacy::ALLY;
        Diplomacy().GetRelation(Friend(), Red()).value = Game::Diplomacy::ALLY;
        Define("hero", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"}})");
        Define("wolf", R"({extenders {"entitynationality"} {"entityclasses" "unit" "monster"}})");
        Define("hut", R"({extenders {"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 100.0}}} {"building"}})");
        Players().SetCurrentPlayer(Players().CreatePlayer("p1", Red()));
        // Counting happens in game mode only, so it is switched on once the kingdoms, relations
        // and definitions are in place.
        xScene::eScene::the->GameMode(true);
    }

    static KingdomDescriptor Red() { return KingdomDescriptor(eTag("red"), true); }
    static KingdomDescriptor Blue() { return KingdomDescriptor(eTag("blue"), true); }
    static KingdomDescriptor Ai() { return KingdomDescriptor(eTag("ai")); }
    static KingdomDescriptor Friend() { return KingdomDescriptor(eTag("friend")); }
    // Looked up anew at each call, because a test that opens another scene gets another statistic.
    static Game::GameStatistic& Statistic() { return *Game::GameStatistic::Get(); }
    // Find returns null for a kingdom without a record, so this may be used only for one that has
    // a record, such as red or blue after SetUp.
    static const Game::KingdomStatistic& Of(const KingdomDescriptor& kingdom) { return *Statistic().Find(kingdom); }

    // Spawns an entity and then gives it to the kingdom. The nationality decides how its loss is
    // counted, so it must be set before the death is sent.
    static xEntity::eEntity* Of(const char* type, const KingdomDescriptor& kingdom) {
        xEntity::eEntity* entity = Spawn(type);
        Game::EntityNationality::Find(entity)->SetFatherland(kingdom);
        return entity;
    }
    // A unit's final death (flag clear), and the deletion of its entity that follows (flag set).
    static void Dies(xEntity::eEntity* unit) { eEvent(Game::Unit::EV_UNIT_GONE, new Game::UnitEventData(unit, false)).Send(); }
    static void Deleted(xEntity::eEntity* unit) { eEvent(Game::Unit::EV_UNIT_GONE, new Game::UnitEventData(unit, true)).Send(); }
    // The event carries the Building extender and not the entity, so the definition must include
    // "building", as "hut" does.
    static void Destroyed(xEntity::eEntity* building) {
        eEvent(Game::Building::EV_REMOVED, new Game::BuildingEventData(Game::Building::FromEntity(building))).Send();
    }
};

TEST_F(GameStatisticTest, HumanKingdomsGetARecordWhenAddedOrLoadedAndLoseItWhenRemoved) {
    ASSERT_EQ(Statistic().Records().size(), 2u) << "red and blue; the computer's kingdoms get none";
    EXPECT_EQ(Statistic().Records()[0]->kingdom, Red());
    EXPECT_EQ(Statistic().Records()[1]->kingdom, Blue());
    // A kingdom that comes from a save is announced by its own event, which must make a record
    // just as adding one does.
    eEvent(Game::GameStatistic::EV_KINGDOM_LOADED, new Game::KingdomEventData(KingdomDescriptor(eTag("green"), true))).Send();
    // Red already has a record from SetUp, so this event adds none: two, plus green, makes three.
    eEvent(Game::GameStatistic::EV_KINGDOM_LOADED, new Game::KingdomEventData(Red())).Send();
    ASSERT_EQ(Statistic().Records().size(), 3u) << "a kingdom never has two records";
    // Removing red takes its record along and leaves blue and green.
    Kingdoms().RemoveKingdom(Red());
    ASSERT_EQ(Statistic().Records().size(), 2u);
    EXPECT_EQ(Statistic().Find(Red()), nullptr);
}

TEST_F(GameStatisticTest, GoldEarnedIsCountedAndSpendingNeverLowersIt) {
    Game::Kingdom& red = *Kingdoms().FindKingdom(Red());
    // Of these three only the first counts for red. The payment of 50 does not lower the sum, and
    // wood is not money, so the total stays 100.
    red.AddTreasure(Game::TreasureKeeper::MONEY, 100.0f);
    red.AddTreasure(Game::TreasureKeeper::MONEY, -50.0f);
    red.AddTreasure(Game::TreasureKeeper::WOOD, 30.0f);
    Kingdoms().FindKingdom(Blue())->AddTreasure(Game::TreasureKeeper::MONEY, 7.0f);
    EXPECT_FLOAT_EQ(Of(Red()).money_count, 100.0f);
    EXPECT_FLOAT_EQ(Of(Blue()).money_count, 7.0f);
}

TEST_F(GameStatisticTest, LossesCountByTheRelationOfTheKingdoms) {
    Dies(Of("hero", Red()));     // red's own hero
    Dies(Of("hero", Ai()));      // an enemy's hero for red
    Dies(Of("hero", Friend()));  // an ally's: nowhere
    Dies(Of("wolf", Ai()));      // a monster of red's enemy
    Dies(Of("wolf", Friend()));  // an allied monster: nowhere
    Destroyed(Of("hut", Red()));
    Destroyed(Of("hut", Ai()));
    Destroyed(Of("hut", Friend()));
    // The day event names no kingdom. The count starts at 1, so one new day makes it 2.
    eEvent(Game::KingdomStatistic::EV_NEW_DAY).Send();
    const Game::KingdomStatistic& red = Of(Red());
    EXPECT_EQ(red.player_heroes, 1);
    EXPECT_EQ(red.enemy_heroes, 1);
    EXPECT_EQ(red.monsters, 1);
    EXPECT_EQ(red.player_buildings, 1);
    EXPECT_EQ(red.enemy_buildings, 1);
    EXPECT_EQ(red.days_count, 2);
    const Game::KingdomStatistic& blue = Of(Blue());
    // Each record judges a loss by its own kingdom's relation to the owner, so a single death can
    // count in two records: red's hero is a player hero for red and an enemy hero for blue.
    EXPECT_EQ(blue.enemy_heroes, 1) << "red's hero was blue's enemy";
    EXPECT_EQ(blue.enemy_buildings, 1) << "and so was red's hut";
    // No relation between blue and "ai" was set, so the computer's hero and wolf that count for
    // red do not count for blue.
    EXPECT_EQ(blue.player_heroes + blue.monsters, 0) << "blue and the computer are at peace";
}

TEST_F(GameStatisticTest, AUnitIsCountedAtItsDeathOnceAndNotWhenItMerelyLeavesTheGame) {
    xEntity::eEntity* wolf = Of("wolf", Ai());
    Dies(wolf);
    // The second event for the same wolf has the flag set and must add nothing, or the wolf would
    // count twice.
    Deleted(wolf);
    Deleted(Of("wolf", Ai()));   // gone from the game, never killed
    Deleted(Of("hero", Red()));  // red's hero left the game
    // Four events were sent, but only the one death counts; the three deletions leave both numbers
    // alone.
    EXPECT_EQ(Of(Red()).monsters, 1);
    EXPECT_EQ(Of(Red()).player_heroes, 0);
}

TEST_F(GameStatisticTest, OutsideGameModeNothingIsCounted) {
    // The same kinds of events that count in the tests above are sent with game mode off.
    xScene::eScene::the->GameMode(false);
    Dies(Of("hero", Red()));
    eEvent(Game::KingdomStatistic::EV_NEW_DAY).Send();
    Kingdoms().FindKingdom(Red())->AddTreasure(Game::TreasureKeeper::MONEY, 100.0f);
    EXPECT_EQ(Of(Red()).player_heroes, 0);
    // 1 is the starting value, so the new day was not counted.
    EXPECT_EQ(Of(Red()).days_count, 1);
    EXPECT_FLOAT_EQ(Of(Red()).money_count, 0.0f);
}

TEST_F(GameStatisticTest, RecordsStoreAndLoadBackAlike) {
    Game::KingdomStatistic& red = *Statistic().Find(Red());
    // The values differ from those of a fresh record, so a field lost on the way would show.
    red.days_count = 4;
    red.money_count = 12.5f;
    red.monsters = 3;
    red.enemy_buildings = 2;
    Game::KingdomStatistic loaded;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(red, loaded));
    EXPECT_EQ(loaded.kingdom, Red());
    EXPECT_EQ(loaded.monsters, 3);

    const std::string stored = StoreBlock(Statistic());
    // A new scene starts without records, so the two found below can only come from the stored
    // text.
    OpenScene();
    Game::GameStatistic& fresh = Statistic();
    LoadBlock(fresh, stored);
    ASSERT_EQ(fresh.Records().size(), 2u);
    // Comparing the text covers each stored field and the order of the records at once.
    EXPECT_EQ(StoreBlock(fresh), stored);
}

TEST_F(GameStatisticTest, ASavedRecordIsCheckedAsItLoads) {
    OpenScene();
    // One record is kept and corrected. The second has no kingdom to belong to and is dropped, and
    // the days_count outside any stat_record is passed over.
    LoadBlock(Statistic(), R"({stat_record {days_count 0} {monsters 2} {kingdom {kingdomdescriptor "k1"} {humanplayer true}}}
                              {stat_record {days_count 5}}
                              {days_count 9})");
    ASSERT_EQ(Statistic().Records().size(), 1u) << "a record without kingdom is dropped";
    EXPECT_EQ(Statistic().Records()[0]->days_count, 1) << "days 0 read as 1";
    EXPECT_EQ(Statistic().Records()[0]->monsters, 2);

    struct Case {
        const char* text;
        const char* expected;
    };
    // These values end the load with an error instead of being corrected. The last two cases name
    // no kingdom and still fail, so the values are checked before a record without kingdom would
    // be dropped.
    for (const Case& bad : {Case{"{stat_record {monsters -1} {kingdom {kingdomdescriptor \"k1\"}}}", "\"monsters\" must be a count from 0"},
                            Case{"{stat_record {money_count nan} {kingdom {kingdomdescriptor \"k1\"}}}", "\"money_count\" must be a finite"},
                            Case{"{stat_record {money_count -4.0}}", "\"money_count\" must be a finite"},
                            Case{"{stat_record {days_count 1.5}}", ""}}) {
        // A new scene for each case, so no case meets what an earlier one left.
        OpenScene();
        try {
            // The resource name is passed in so that the error can say which save is at fault; the
            // handler below checks that it does.
            LoadBlock(Statistic(), bad.text, "@/saves/one/mission.mi");
            // Reached only if LoadBlock did not throw.
            ADD_FAILURE() << bad.text << " was taken";
        } catch (const xIo::xSdl::EFormat& error) {
            EXPECT_EQ(error.Resource(), "@/saves/one/mission.mi") << error.what();
            EXPECT_NE(std::string(error.what()).find(bad.expected), std::string::npos) << error.what();
        }
    }
}

TEST_F(GameStatisticTest, TheConsoleListsEveryRecordInEightLines) {
    Statistic().Find(Red())->money_count = 12.5f;
    Statistic().Find(Red())->monsters = 4;
    Utility::RegisterConsoleCommand<xConsole::eAtom_zqPrintGameStatistic>("zqPrintGameStatistic");
    xConsole::eCapture console;
    ASSERT_TRUE(xConsole::ExecString("zqPrintGameStatistic"));
    const std::vector<string> all = console.Lines();
    // The listing is found by its first line, so other console output before it does no harm.
    const auto first = std::find(all.begin(), all.end(), "Kingom {name = red, player_kingdom = 1} ");
    ASSERT_NE(first, all.end());
    const std::vector<string> lines(first, all.end());
    // Two records of eight lines make 16. The check is fatal because the lines below reach up to
    // index 8.
    ASSERT_GE(lines.size(), 16u);
    // The text is compared character by character, including the space at the end of the first
    // line. The money goes through ToString, so the test does not depend on how a float is
    // written.
    EXPECT_EQ(std::vector<string>(lines.begin(), lines.begin() + 8),
              (std::vector<string>{"Kingom {name = red, player_kingdom = 1} ", "Days count == 1", "Money Count == " + ToString(12.5f),
                                   "Killed heroes == 0", "Killed enemy heroes0", "Destroyed buildings 0", "Destroyed enemy buildings0",
                                   "Killed monsters4"}));
    // Blue's record starts right after red's eight lines, with nothing in between.
    EXPECT_EQ(lines[8], "Kingom {name = blue, player_kingdom = 1} ");
}

}  // namespace
}  // namespace SaveLoadTest
