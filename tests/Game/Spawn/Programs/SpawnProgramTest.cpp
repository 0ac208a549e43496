#include "Game/Spawn/Programs/SpawnProgram.h"

#include <gtest/gtest.h>

#include <set>

#include "Game/Spawn/Executors/SpawnProgramExecutor.h"
#include "Game/Spawn/Programs/SpawnProgramCollectionBase.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/Random.h"

namespace SpawnTest {
namespace {

struct CountCase {
    const char* text;
    int low;
    int high;
};

TEST(SpawnProgramCount, RollsWithinTheBoundsNeverDrawingTheLowerOfUnequalOnes) {
    const CountCase cases[] = {{"3", 1, 3}, {"2 5", 3, 5}, {"5 2", 3, 5}, {"4 4", 4, 4}, {"0", 0, 0}};
    for (const CountCase& c : cases) {
        Game::SpawnProgram program;
        program.SetCountText(c.text);
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            int first = 0, second = 0, count = -1;
            program.RollCount(first, second, count);
            seen.insert(count);
        }
        EXPECT_EQ(*seen.begin(), c.low) << c.text;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.text;
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.text;
    }
}

TEST(SpawnProgramCount, AnUnreadableCountIsReportedAndSpawnsNothing) {
    xConsole::eCapture console;
    Game::SpawnProgram program;
    program.SetCountText("2 many");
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
    EXPECT_NE(console.Text().find("Can not find gloabla spawn settings. File /gameData/spawn/global_spawn_settings.set not exist. "
                                  "Global spawnSettings is NULL"),
              std::string::npos)
        << console.Text();
}

}  // namespace
}  // namespace SpawnTest
