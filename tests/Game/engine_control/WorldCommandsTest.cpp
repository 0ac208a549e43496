// The world commands: counting, deleting every entity or tree of the scene (each once, as they
// stood), respawning the units with their sides, the per-definition dump in the profile, and what
// a multiplayer game refuses.
#include "Game/engine_control/WorldCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Game/Nationality/EntityNationality.h"
#include "engine/entity/Entity.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"
#include "Game/engine_control/ConsoleActionFixture.h"

namespace EngineControlTest {
namespace {

// The two definitions differ, apart from their names, only in the tree extender, so deleting trees
// must take the oaks and leave the rocks. Tests fill the scene with them, run a console line, then
// compare the printed lines with what is still live.
class WorldCommandsTest : public ConsoleActionFixture {
protected:
    void SetUp() override {
        ConsoleActionFixture::SetUp();
        Define("oak", R"({extenders {"tree_extender" {fadetime 1.0}}})");
        Define("rock", R"({extenders})");
    }
    static int Live() {
        int count = 0;
        // The scene's list can hold empty slots and entities already marked deleted, so both are
        // skipped and the count drops as soon as a command has run.
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities()) count += entity && !entity->Deleted();
        return count;
    }
    // Trees and rocks in turn, so that a walk skipping every second entity would miss all trees.
    void Plant(int pairs) {
        for (int i = 0; i < pairs; ++i) {
            // A failed ASSERT leaves only this helper, not the calling test. Two pairs give oak,
            // rock, oak, rock.
            ASSERT_NE(Spawn("oak"), nullptr);
            ASSERT_NE(Spawn("rock"), nullptr);
        }
    }
};

TEST_F(WorldCommandsTest, AnEmptySceneCountsZeroEntities) {
    EXPECT_TRUE(xConsole::ExecString("zqEntitesCount"));
    // The space after the word is part of the printed line.
    EXPECT_EQ(Lines(), std::vector<std::string>{"0 entities "});
}

TEST_F(WorldCommandsTest, DeletingTreesThenEverythingDeletesEachOnceAndCountsIt) {
    Plant(3);
    // A fourth oak makes the numbers of trees and rocks differ, so a count of the wrong kind
    // cannot pass: 4 oaks and 3 rocks, 7 in all.
    ASSERT_NE(Spawn("oak"), nullptr);
    EXPECT_TRUE(xConsole::ExecString("zqEntitesCount"));
    EXPECT_TRUE(xConsole::ExecString("zqDeleteAllTree"));
    EXPECT_EQ(Live(), 3) << "the rocks stay";
    EXPECT_TRUE(xConsole::ExecString("zqEntitesCount"));
    EXPECT_TRUE(xConsole::ExecString("zqDeleteAllEntities"));
    EXPECT_EQ(Live(), 0);
    // The lines trace the run: 7 counted, 4 trees gone, 3 left, and those 3 deleted. A tree
    // counted again in the second deletion would make the last number larger.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"7 entities ", "4 trees deleted", "3 entities ", "3 entities deleted"}));
}

TEST_F(WorldCommandsTest, TheStatisticsGoToDumpsInTheProfileByDefinition) {
    // This must exist before the dump runs, since the file is looked for under its path.
    TestSupport::ScopedProfileFolder profile;
    Plant(2);
    ASSERT_NE(Spawn("oak"), nullptr);
    EXPECT_TRUE(xConsole::ExecString("zqDumpEntitiesStatistics stats"));
    // One line for each definition with its number of entities: two pairs and one more oak give 3
    // and 2.
    EXPECT_EQ(TestSupport::TempFolder::Read((profile.Folder().Path() / "dumps" / "stats.txt").string()), "oak == 3\nrock == 2\n");
    // Each name would lead out of the dumps folder or into another folder below it. The last one
    // puts two backslashes inside the console's quoted string.
    for (const char* name : {"../stats", "a/b", "/abs", "c:x", "..\\\\stats"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(xConsole::ExecString(std::string("zqDumpEntitiesStatistics \"") + name + "\""));
    }
    // From dumps, "../stats" would land in the profile folder itself; the next check looks one
    // folder higher.
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path() / "stats.txt"));
    EXPECT_FALSE(std::filesystem::exists(profile.Folder().Path().parent_path() / "stats.txt"));
}

TEST_F(WorldCommandsTest, RespawnedUnitsGetTheirSideBackBeforeAnyoneAsks) {
    ASSERT_TRUE(MountSample());
    ASSERT_TRUE(LoadLevel("single_missions/sample"));
    // Lists the side of each live hero_warrior in scene order. The nationality is dereferenced
    // unchecked, so each of them must have one.
    const auto sides = [] {
        std::vector<std::string> found;
        for (const xEntity::eEntity* entity : xScene::eScene::the->Entities())
            if (entity && !entity->Deleted() && xEntity::Name(entity) == "hero_warrior")
                found.push_back(Game::EntityNationality::Find(entity)->GetFatherland().GetName().str());
        return found;
    };
    const std::vector<std::string> before = sides();
    ASSERT_EQ(before.size(), 2u);
    // Reports from loading the level must not count against the respawn.
    reports->Clear();
    xConsole::ExecString("zqRespawnEntity");
    // Checked before sides() is called again, so the test's own questions about fatherlands cannot
    // add to these reports.
    for (const std::string& text : reports->Texts()) EXPECT_EQ(text.find("has no fatherland"), std::string::npos) << text;
    EXPECT_EQ(sides(), before);
}

TEST_F(WorldCommandsTest, WorldChangesAreRefusedInAMultiplayerGame) {
    Plant(2);
    // The entities are planted first, so there is something in the scene that a command let
    // through would delete or replace.
    StartMultiplayer();
    for (const char* line : {"zqDeleteAllTree", "zqDeleteAllEntities", "zqRespawnEntity", "zqSpawnCss intro",
                             "zqReplaceSkeleton oak rock"}) {
        SCOPED_TRACE(line);
        console->Clear();
        EXPECT_FALSE(xConsole::ExecString(line));
        // One line means that the refusal is all that is said: zqSpawnCss does not go on to
        // complain about its argument.
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_NE(Lines()[0].find("refused in a multiplayer game"), std::string::npos) << Lines()[0];
    }
    EXPECT_EQ(Live(), 4);
    // Reading the world stays free.
    EXPECT_TRUE(xConsole::ExecString("zqEntitesCount"));
}

TEST_F(WorldCommandsTest, ACutSceneScriptNameOutsideTheDataBaseIsNotCss) {
    EXPECT_FALSE(xConsole::ExecString("zqSpawnCss Intro"));
    // The name is echoed as typed, and nothing is spawned for it.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Entity {name = Intro} is not css"});
    EXPECT_EQ(Live(), 0);
}

}  // namespace
}  // namespace EngineControlTest
