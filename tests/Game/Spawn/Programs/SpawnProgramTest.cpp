/*
 * Exercises spawn programs without a scene: the count range and its rolls, the type object behind
 * each spawn type index, lookup by name in a collection, and the Sdl form of a whole collection.
 * FillPrograms builds two programs that the storing tests share; their text is loaded into a fresh
 * collection and stored again, or edited item by item to find which values are accepted. Bad input
 * is answered in two ways: SetCountText and the global database report to the console and go on,
 * while LoadPrograms throws EFormat.
 */
#include "Game/Spawn/Programs/SpawnProgram.h"

#include <gtest/gtest.h>


#include <set>

#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"

namespace SpawnTest {
namespace {

// A count text with the lowest and highest number that rolls of it may give, both included.
struct CountCase {
    const char* text;
    int low;
    int high;
};

TEST(SpawnProgramCount, RollsWithinTheBoundsNeverDrawingTheLowerOfUnequalOnes) {
    // A single number rolls like a range from 0, so "3" gives 1 to 3. The order of the two bounds
    // does not matter: "2 5" and "5 2" both give 3, 4 or 5. Equal bounds leave one result, which
    // is why "4 4" gives 4 and "0" gives 0.
    const CountCase cases[] = {{"3", 1, 3}, {"2 5", 3, 5}, {"5 2", 3, 5}, {"4 4", 4, 4}, {"0", 0, 0}};
    for (const CountCase& c : cases) {
        Game::SpawnProgram program;
        program.SetCountText(c.text);
        std::set<int> seen;
        // The test needs every possible value to turn up. With three equally likely values, 200
        // rolls miss a given one with a chance of (2/3)^200, about 10^-35.
        for (int i = 0; i < 200; ++i) {
            // The -1 lies below every expected low, so a roll that leaves count unset shows up in
            // the set.
            int first = 0, second = 0, count = -1;
            program.RollCount(first, second, count);
            seen.insert(count);
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.text;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.text;
        // The lowest and highest value alone would not reveal a gap; for "2 5" the set must hold 5
        // - 3 + 1 = 3 values.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.text;
    }
}

TEST(SpawnProgramCount, AnUnreadableCountIsReportedAndSpawnsNothing) {
    xConsole::eCapture console;
    Game::SpawnProgram program;
    program.SetCountText("2 many");
    // The readable 2 at the front is not kept: one bad word drops the whole text and both bounds
    // are 0.
    EXPECT_EQ(program.GetFirstBound(), 0);
    EXPECT_EQ(program.GetSecondBound(), 0);
    EXPECT_NE(console.Text().find("Error while setting spawn program <count> param. Error message = "), std::string::npos);
    int first = 0, second = 0, count = -1;
    program.RollCount(first, second, count);
    EXPECT_EQ(count, 0);
}

TEST(SpawnProgramTypes, UnitsAndBuildingsHaveTypeObjectsAndTheThirdSlotNone) {
    Game::SpawnProgram program;
    EXPECT_NE(program.GetSpawnType(Game::SpawnProgram::TYPE_UNITS), nullptr);
    EXPECT_NE(program.GetSpawnType(Game::SpawnProgram::TYPE_BUILDINGS), nullptr);
    // An index without a type object is accepted by the setter, so each call that depends on the
    // type has to answer for itself: false, null or an empty id, here even with a null spawner.
    for (int none : {-1, 2}) {
        program.SetSpawnTypeIndex(none);
        EXPECT_EQ(program.GetSpawnType(), nullptr);
        EXPECT_FALSE(program.CheckPrerequisites(nullptr));
        EXPECT_TRUE(program.GetSpawnTypeId().Text().empty());
        EXPECT_EQ(program.CreateExecutor(nullptr, eTag("x"), nullptr), nullptr);
        EXPECT_EQ(program.SpawnFromSpawner(nullptr), nullptr);
    }
}

TEST(SpawnProgramCollection, FindsProgramsByTheirNamesAndFollowsRenames) {
    Game::SpawnProgramCollectionBase collection;
    Game::SpawnProgram* raiders = collection.Add("raiders");
    ASSERT_NE(raiders, nullptr);
    EXPECT_EQ(collection.Find("raiders"), raiders);
    EXPECT_EQ(raiders->GetTag(), eTag("raiders"));
    // Renaming goes by position and keeps the object, so a pointer taken from Add stays usable.
    // The lookup and the program's tag both have to follow the new name.
    EXPECT_TRUE(collection.Item_Name(0, "wolves"));
    EXPECT_EQ(collection.Find("raiders"), nullptr);
    EXPECT_EQ(collection.Find("wolves"), raiders);
    EXPECT_EQ(raiders->GetTag(), eTag("wolves"));
}

}  // namespace
}  // namespace SpawnTest

#include "Game/Spawn/Programs/GlobalSpawnProgramsDB.h"

namespace SpawnTest {
namespace {

TEST(GlobalSpawnPrograms, AMissingFileIsReportedAndLeavesNoPrograms) {
    xConsole::eCapture console;
    Game::GlobalSpawnProgramsDB global;
    global.Load();
    EXPECT_EQ(global.Count(), 0);
    // The message is compared letter for letter, so its wording here and in the loader must change
    // together.
    EXPECT_NE(console.Text().find("Can not find gloabla spawn settings. File /gameData/spawn/global_spawn_settings.set not exist. "
                                  "Global spawnSettings is NULL"),
              std::string::npos)
        << console.Text();
}

}  // namespace
}  // namespace SpawnTest

#include "Game/Spawn/Prerequisites/BuildingLevelSpawnProgramPrerequsity.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Spawn/Tasks/WaypointDefaultAITask.h"
#include "Game/Spawn/Types/SpawnerTypeCityBuilding.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/StoreText.h"
#include "tests/support/SdlRoundTrip.h"

namespace SpawnTest {
namespace {

// A unit program with a prerequisite and a waypoint walk, and a building program.
void FillPrograms(Game::SpawnProgramCollectionBase& collection) {
    // Registration comes before anything is built, since prerequisite kinds are made through
    // registered records. Each test that fills programs calls it again, so it has to tolerate
    // repetition.
    Game::RegisterSpawn();
    Game::SpawnProgram* raiders = collection.Add("raiders");
    auto& units = *static_cast<Game::SpawnerTypeUnit*>(raiders->GetSpawnType(Game::SpawnProgram::TYPE_UNITS));
    units.SetRawId(xEntity::xRaw::eId("hero_warrior"));
    units.SetName("boss");
    units.SetTag("raider");
    units.SetLevel(3);
    units.Prerequsities().SetList("building_level");
    // The building level 2 differs from the unit level 3 on purpose: both are stored as a "level"
    // item, and the test of refused values finds each one by its number.
    static_cast<Game::BuildingLevelSpawnProgramPrerequsity*>(units.Prerequsities().Get(Game::SPK_BUILDING_LEVEL))->SetLevel(2);
    // The kind has to be set before the casts below, because GetTask() returns the task of the
    // chosen kind.
    units.SetTaskKind(Game::DefaultAITask::WAYPOINTS);
    static_cast<Game::WaypointDefaultAITask*>(units.GetTask())->SetWaypoint("patrol");
    static_cast<Game::WaypointDefaultAITask*>(units.GetTask())->SetType(2);
    raiders->SetCountText("2 5");
    raiders->SetSpawnTime(7.5f);
    raiders->SetMaxCount(6);
    raiders->SetGold(12.0f);
    raiders->SetFirstWave(true);
    Game::SpawnProgram* houses = collection.Add("houses");
    // Fetching the buildings object does not select it; the index does. The raiders above set no
    // index and are stored as "units", the default.
    houses->SetSpawnTypeIndex(Game::SpawnProgram::TYPE_BUILDINGS);
    auto& buildings = *static_cast<Game::SpawnerTypeCityBuilding*>(houses->GetSpawnType(Game::SpawnProgram::TYPE_BUILDINGS));
    buildings.SetRawId(xEntity::xRaw::eId("house"));
    buildings.SetRandTurn(30.0f);
    buildings.Nationality().SetRelation(1);
}

TEST(SpawnProgramCollection, StoresLoadsAndStoresTheSame) {
    Game::SpawnProgramCollectionBase original;
    FillPrograms(original);
    Game::SpawnProgramCollectionBase fresh;
    std::string text;
    EXPECT_TRUE(TestSupport::SdlStoreLoadStore(
        original, fresh, [](Game::SpawnProgramCollectionBase& c, xIo::xSdl::eWriter& w) { c.StoreItems(w); },
        [](Game::SpawnProgramCollectionBase& c, xIo::xSdl::eReader& r) { c.LoadPrograms(r); }, &text));
    // Two equal texts could both lack an item, so the first text is searched as well. It also
    // shows numbers written as words, such as relation 1 as "Enemy".
    for (const char* stored : {R"({"spawn type" "units"})", R"({task "waypoints"})", R"({type "ultra_agressive"})", R"({count "2 5"})",
                               R"({prerequsities_list "building_level"})", R"({"spawn type" "buildings"})", R"({nationality "Enemy"})"})
        EXPECT_NE(text.find(stored), std::string::npos) << stored << "\n" << text;
    ASSERT_EQ(fresh.Count(), 2);
    const Game::SpawnProgram* raiders = fresh.Find("raiders");
    ASSERT_NE(raiders, nullptr);
    EXPECT_EQ(raiders->GetFirstBound(), 2);
    EXPECT_EQ(raiders->GetSecondBound(), 5);
    EXPECT_EQ(raiders->GetMaxCount(), 6);
    const auto* units = static_cast<const Game::SpawnerTypeUnit*>(raiders->GetSpawnType(Game::SpawnProgram::TYPE_UNITS));
    ASSERT_NE(units->GetTask(), nullptr);
    EXPECT_EQ(units->GetTask()->GetKind(), Game::DefaultAITask::WAYPOINTS);
    // The id comes from the selected type, so this also proves that the index for buildings was
    // loaded.
    EXPECT_EQ(fresh.Find("houses")->GetSpawnTypeId(), xEntity::xRaw::eId("house"));
}

TEST(SpawnProgramCollection, CountsAndMaxCountsBeyondTheLimitAreRefused) {
    Game::SpawnProgramCollectionBase original;
    FillPrograms(original);
    const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { original.StoreItems(w); });
    // The cases replace these items by searching for them; if one were absent, find would give
    // npos and replace would throw std::out_of_range.
    ASSERT_NE(text.find("{level 2}"), std::string::npos) << text;
    ASSERT_NE(text.find("{level 3}"), std::string::npos) << text;
    // What the data may hold: a spawned unit's level is any level (setting it changes nothing below
    // 2 or from the unit's highest on), a building level is its upgrade + 1 up to a building with
    // every upgrade step built, or 0 and below (never met). A max count beyond the limit and a
    // building level no building reaches are refused.
    struct Case {
        const char* what;  // the stored item replaced
        const char* with;
        bool read;
    } const cases[] = {
        {"{level 3}", "{level -2147483648}", true},
        {"{level 3}", "{level -1}", true},
        {"{level 3}", "{level 0}", true},
        {"{level 3}", "{level 101}", true},
        {"{level 3}", "{level 2147483647}", true},
        {"{level 2}", "{level 6}", true},
        {"{level 2}", "{level 0}", true},
        {"{level 2}", "{level -2147483648}", true},
        {"{level 2}", "{level 7}", false},
        {"{level 2}", "{level 2147483647}", false},
        {"{\"max count\" 6}", "{\"max count\" 5000000}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.with);
        // Each case edits its own copy, so exactly one item differs from the valid text.
        std::string changed = text;
        changed.replace(changed.find(c.what), std::string(c.what).size(), c.with);
        Game::SpawnProgramCollectionBase loaded;
        // StoreItems writes the programs without an enclosing block, so the braces are added for
        // the reader.
        auto reader = xIo::xSdl::eReader::FromText("{" + changed + "}", "/gameData/spawn/global_spawn_settings.set");
        reader.Check(4);
        if (c.read) {
            loaded.LoadPrograms(reader);
            // Storing again must give the edited text, which shows that an accepted value is kept
            // as written and not clamped, even -2147483648.
            EXPECT_EQ(xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { loaded.StoreItems(w); }), changed);
            continue;
        }
        try {
            loaded.LoadPrograms(reader);
            ADD_FAILURE() << "loaded:\n" << changed;
        } catch (const xIo::xSdl::EFormat& error) {
            // The file name is looked for in what() and the block in Message(), so that an error
            // leads to the place in the data.
            EXPECT_NE(std::string(error.what()).find("global_spawn_settings.set"), std::string::npos) << error.what();
            EXPECT_NE(error.Message().find(" in block \""), std::string::npos) << error.what();
        }
    }
    xConsole::eCapture console;
    Game::SpawnProgram program;
    // 2000000000 still fits a 32-bit int, so it is a limit on the count that refuses it, not an
    // overflow while reading.
    program.SetCountText("1 2000000000");
    EXPECT_EQ(program.GetSecondBound(), 0);
    EXPECT_NE(console.Text().find("Error while setting spawn program <count> param."), std::string::npos);
}

}  // namespace
}  // namespace SpawnTest
