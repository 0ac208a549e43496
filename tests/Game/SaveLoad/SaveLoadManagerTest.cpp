// Saved games of the active profile: where saves go, how they are replaced and listed, what a
// failed save leaves, and the camera a game loaded in place comes back with.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Game/CameraControl/RegisterCameraControl.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SaveLoad/LastSaveNames.h"
#include "Game/SaveLoad/SaveEntryPoints.h"
#include "Game/SaveLoad/SaveFixture.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "engine/core/ConsoleCapture.h"
#include "engine/core/DebugCapture.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/net/Multiplayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Location.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/State.h"
#include "engine/script/Console.h"
#include "support/EndedProcess.h"
#include "support/FileSizeLimit.h"
#include "support/KillAt.h"
#include "support/LongName.h"
#include "support/OtherRunLock.h"
#include "support/Occurrences.h"
#include "support/TempFolder.h"
#include "support/UndeletableFolder.h"

namespace {

namespace fs = std::filesystem;
using Game::SaveLoad::SaveLoadInfo;

class SaveLoadManagerTest : public SaveLoadTest::SaveFixture {
protected:
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const SaveLoadInfo& save : Saves()) names.push_back(save.name + "@" + save.folder);
        return names;
    }
    std::string Singles(const std::string& relative) const { return Disk("profiles/0/saves/singles/" + relative); }
};

TEST_F(SaveLoadManagerTest, NamedQuickAndAutoSavesTakeTheFirstFolders) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", Game::SaveLoad::SAVE_METHOD_NAMED));
    ASSERT_TRUE(Game::SaveLoad::QuickSave());
    ASSERT_TRUE(Game::SaveLoad::AutoSave());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0", "QuickSave-070309_14-05-09@save1",
                                                   "AutoSave-070309_14-05-09@save2"}));
    for (const char* file : {"map.sav", "mission.sav", "state.sav", "info.sav", "sshot.dds"})
        EXPECT_TRUE(fs::exists(Singles(std::string("save2/") + file))) << file;
    EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/info.sav")),
              "{name \"first\"}\n"
              "{campaing_id \"{00000000 00000000 00000000 00000000}\"}\n"
              "{origin \"single_missions/sample:sample\"}\n"
              "{savemethod 2}\n"
              "{systime 2009 3 7 14 5 9}\n"
              "{day 1}\n");
    EXPECT_EQ(Game::SaveLoad::LastSingleSaveName().Get(), "AutoSave-070309_14-05-09");
}

TEST_F(SaveLoadManagerTest, SavingANameAgainReusesItsFolderAndListsItLast) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("second", 2));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"second@save1", "first@save0"}));
    EXPECT_FALSE(fs::exists(Singles("save0.new~")));
    EXPECT_FALSE(fs::exists(Singles("save0.old~")));

    // The list read back from the disk holds the same saves.
    Saves().SetProfileFolder(Saves().ProfileFolder());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0", "second@save1"}));
}

TEST_F(SaveLoadManagerTest, ANewSaveTakesTheFirstFreeFolder) {
    ASSERT_TRUE(PlaySample());
    for (const char* name : {"a", "b", "c"}) ASSERT_TRUE(Game::SaveLoad::SaveGame(name, 2));
    xConsole::ExecString("zqDeleteSave b");
    EXPECT_FALSE(fs::exists(Singles("save1")));
    ASSERT_TRUE(Game::SaveLoad::SaveGame("d", 2));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"a@save0", "c@save2", "d@save1"}));
}

TEST_F(SaveLoadManagerTest, ASaveThatFailsLeavesTheOldOneLoadable) {
    ASSERT_TRUE(PlaySample());
    // Two more heroes make the mission file larger than the limit.
    for (int i = 0; i < 2; ++i) ASSERT_NE(Spawn("hero_warrior"), nullptr);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string before = TestSupport::TempFolder::Read(Singles("save0/mission.sav"));
    ASSERT_GT(before.size(), 4096u) << "the limit must cut the mission file";
    {
        TestSupport::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Applied());
        xScene::eScene::the->Quant(16);
        xConsole::eCapture console;
        xDebug::eCapture reports;
        EXPECT_FALSE(Game::SaveLoad::SaveGame("first", 2));
        EXPECT_FALSE(Game::SaveLoad::SaveGame("other", 2));
        // Each refusal once, with the file and the cause, and nothing else.
        EXPECT_EQ(console.Lines(),
                  (std::vector<std::string>{
                      "Cannot save game first: " + Singles("save0.new~/mission.sav") + ": the file could not be written: File too large",
                      "Cannot save game other: " + Singles("save1.new~/mission.sav") + ": the file could not be written: File too large"}));
        EXPECT_TRUE(reports.Errors().empty());
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
    EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/mission.sav")), before);
    EXPECT_FALSE(fs::exists(Singles("save0.new~")));
    EXPECT_FALSE(fs::exists(Singles("save1")));
    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("first"));
    // The tavern's ground dummy comes back with the save; the loaded tavern makes no second one.
    EXPECT_EQ(xScene::eScene::the->EntityCount(), 18);
    EXPECT_TRUE(xScene::state.GameMode()) << "the restored game is played on";
    EXPECT_TRUE(Game::SaveLoad::SaveGame("after the load", 2));
}

// The fog file is part of the save: a save whose fog file the disk stops half way is refused once,
// naming that file and the cause, with no "Saved game" line; the save it would have replaced stays
// byte for byte and loads with its fog, and no work folder of the refused save is left.
TEST_F(SaveLoadManagerTest, ASaveWhoseFogFileIsCutHalfWayIsRefusedOnceAndTheOldSaveStays) {
    Game::RegisterFogOfWar();
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("keep", 2));
    const auto files = [&] {
        std::map<std::string, std::string> bytes;
        for (const auto& entry : fs::recursive_directory_iterator(Singles("")))
            if (entry.is_regular_file()) bytes[fs::relative(entry.path(), Singles("")).string()] = TestSupport::TempFolder::Read(entry.path());
        return bytes;
    };
    const std::map<std::string, std::string> before = files();
    ASSERT_EQ(before.count("save0/kingdoms.fogmap.tga"), 1u) << "the sample's scene keeps a fog file";
    // A limit every other file of the save stays under (the screenshot, written afterwards, too).
    size_t largest = 0;
    for (const auto& [name, bytes] : before)
        if (!name.ends_with("kingdoms.fogmap.tga")) largest = std::max(largest, bytes.size());
    const size_t fog = before.at("save0/kingdoms.fogmap.tga").size();
    ASSERT_LT(largest + 1024, fog);

    xScene::eScene::the->Quant(16);
    xConsole::eCapture console;
    xDebug::eCapture reports;
    bool saved = true;
    {
        TestSupport::FileSizeLimit limit((largest + fog) / 2);
        ASSERT_TRUE(limit.Applied());
        saved = xConsole::ExecString("zqSaveGame keep");
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot save game keep: Can't save logical fogmaps " +
                                                          Singles("save0.new~/kingdoms.fogmap.tga") + ": File too large"}));
    EXPECT_TRUE(reports.Errors().empty());
    EXPECT_TRUE(files() == before) << "the old save was changed";
    EXPECT_FALSE(fs::exists(Singles("save0.new~")));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"keep@save0"}));

    // A fresh look at the disk finds the old save alone, and it loads whole.
    Saves().SetProfileFolder(Saves().ProfileFolder());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"keep@save0"}));
    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("keep"));
    EXPECT_TRUE(Game::SaveLoad::SaveGame("keep", 2));
}

// A save the game could not load whole - a seventeenth kingdom, a second order of one kingdom on a
// flag - is refused naming its file before the running game is touched.
TEST_F(SaveLoadManagerTest, ASaveWithASeventeenthKingdomOrTwoOrdersOfOneKingdomOnAFlagIsRefusedAndTheGameGoesOn) {
    Game::RegisterFlags();
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string mission = TestSupport::TempFolder::Read(Singles("save0/mission.sav"));
    std::string kingdoms = mission;
    std::string more;
    for (int i = 0; i < 16; ++i) more += "{kingdom {kingdomdescriptor {kingdomdescriptor \"extra" + std::to_string(i) + "\"}}}\n";
    ASSERT_NE(kingdoms.find("{kingdoms\n"), std::string::npos) << mission;
    kingdoms.insert(kingdoms.find("{kingdoms\n") + 10, more);
    std::string orders = mission;
    const std::string order = "{attackorder {info {prize 5.0} {descriptor {kingdomdescriptor \"k1\"}}} {heroes}}";
    orders.insert(orders.find('\n', orders.find("{entity ")) + 1, "{\"orderflag\" {attackorders " + order + " " + order + "}}\n");
    xScene::eScene::the->Quant(16);
    xScene::eScene* scene = xScene::eScene::the;
    const auto store = [] { return xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) { xScene::WriteMission(w, *xScene::eScene::the); }); };
    const std::string before = store();
    for (const auto& [text, message] : {std::pair{kingdoms, "Too much kingdoms: 17 where a mission holds at most 16"},
                                        std::pair{orders, "a second attackorder of the kingdom \"k1\""}}) {
        SCOPED_TRACE(message);
        std::ofstream(Singles("save0/mission.sav"), std::ios::binary | std::ios::trunc) << text;
        xDebug::eCapture reports;
        xConsole::eCapture console;
        EXPECT_FALSE(Game::SaveLoad::LoadGameByName("first"));
        // One line: the refusal, then the file as it stands on the disk, its line and the cause; the
        // game's one error report, which the error log keeps.
        const std::vector<std::string> said = ErrorLines(console);
        ASSERT_EQ(said.size(), 1u) << console.Text();
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_EQ(reports.Errors()[0].Line(), said[0]);
        EXPECT_TRUE(said[0].starts_with("Cannot load game first: " + Singles("save0/mission.sav") + "(")) << said[0];
        EXPECT_NE(said[0].find("): error: saved scene \"single_missions/sample:sample\" was not restored: "), std::string::npos)
            << said[0];
        EXPECT_NE(said[0].find(message), std::string::npos) << said[0];
        EXPECT_EQ(xScene::eScene::the, scene);
        EXPECT_EQ(store(), before);
        EXPECT_TRUE(xScene::state.GameMode());
    }
}

// Damage that only the blocks' own readers find, once the running level has closed for the save: a
// misspelled key, a stray value, a kingdom or an entity the save does not hold. Each is refused
// naming the file and the block, and the running level comes back as it was and is played on.
TEST_F(SaveLoadManagerTest, ASaveWhoseBlocksHoldWhatNoReaderTakesIsRefusedAndTheGameComesBack) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string files[] = {"mission.sav", "state.sav"};
    std::map<std::string, std::string> saved;
    for (const std::string& file : files) saved[file] = TestSupport::TempFolder::Read(Singles("save0/" + file));
    struct Damage {
        const char* file;
        const char* from;  // the first place it stands in the sample's save
        std::string to;
        std::string message;
    };
    const Damage damages[] = {
        {"mission.sav", "{in_build false}", "{in_biuld false}", "unknown key \"in_biuld\" in block \"entity/building\""},
        {"mission.sav", "{havefatherland true}", "{havefatherland true 5}",
         "stray \"5\" after {havefatherland} in block \"entity/entitynationality\""},
        {"mission.sav", "{kingdomdescriptor \"k1\"}", "{kingdomdescriptor \"k9\"}",
         "the kingdom \"k9\" is no kingdom of the save, in block \"entity/entitynationality/fatherland/kingdomdescriptor\""},
        // A name of megabytes is quoted short, in whole characters.
        {"mission.sav", "{kingdomdescriptor \"k1\"}", "{kingdomdescriptor \"" + TestSupport::LongName() + "\"}",
         "the kingdom " + TestSupport::QuotedLongName() +
             " is no kingdom of the save, in block \"entity/entitynationality/fatherland/kingdomdescriptor\""},
        {"mission.sav", "{owner_building 0x0001}", "{owner_building 0x0063}",
         "the entity id 0x0063 is no entity of the save, in block \"entity/unit/owner_building\""},
        {"mission.sav", "{fatherland\n\t\t\t\t{kingdomdescriptor \"k1\"}", "{fatherland\n\t\t\t\t{kingdomdescriptor \"k9\"}",
         "the kingdom \"k9\" is no kingdom of the save, in block \"player_manager/players/playerdata/fatherland/kingdomdescriptor\""},
        {"state.sav", "{production_manager}", "{production_manager {qeue 1}}", "unknown key \"qeue\" in block \"production_manager\""},
        {"mission.sav", "{days_count 1}", "{days_count 1} 12", "stray \"12\" in block \"days_counter\""},
    };
    xScene::eScene::the->Quant(16);
    // The kingdoms and players as they are: what the player sees of the game that goes on.
    const auto sides = [] {
        const std::string mission = xIo::xSdl::StoreText([](xIo::xSdl::eWriter& w) { xScene::WriteMission(w, *xScene::eScene::the); });
        const size_t from = mission.find("{player_manager");
        return mission.substr(from, mission.find("{prohibited_entities_nations") - from);
    };
    const std::string before = sides();
    const int entities = xScene::eScene::the->EntityCount();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.message);
        std::string text = saved[damage.file];
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, std::string::npos) << "the sample's save has changed:\n" << text;
        text.replace(at, std::string(damage.from).size(), damage.to);
        std::ofstream(Singles(std::string("save0/") + damage.file), std::ios::binary | std::ios::trunc) << text;
        xDebug::eCapture reports;
        xConsole::eCapture console;
        EXPECT_FALSE(Game::SaveLoad::LoadGameByName("first"));
        const std::vector<std::string> said = ErrorLines(console);
        ASSERT_EQ(said.size(), 1u) << console.Text();
        ASSERT_EQ(reports.Errors().size(), 1u);
        EXPECT_EQ(reports.Errors()[0].Line(), said[0]);
        EXPECT_TRUE(said[0].starts_with("Cannot load game first: " + Singles(std::string("save0/") + damage.file) + "("))
            << said[0].substr(0, 1024);
        EXPECT_NE(said[0].find(damage.message), std::string::npos) << said[0].substr(0, 1024);
        EXPECT_LT(said[0].size(), 1024u);
        EXPECT_EQ(xScene::ToString(xScene::eScene::the->Location()), "single_missions/sample:sample");
        EXPECT_EQ(xScene::eScene::the->EntityCount(), entities);
        EXPECT_EQ(sides(), before);
        EXPECT_TRUE(xScene::state.GameMode()) << "the running game is played on";
        xScene::eScene::the->Quant(16);
        std::ofstream(Singles(std::string("save0/") + damage.file), std::ios::binary | std::ios::trunc) << saved[damage.file];
    }
    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("first"));
}

// A save damaged in any of its scene files - a key given twice, a misspelled key, a number that is
// no number, the file cut short - refused while a level is played leaves that level as it ran: a
// save made right after the refusal is, file for file and byte for byte, the save made right before
// it, the fog file too (the fog opened since the damaged save was made), and the camera stays.
TEST_F(SaveLoadManagerTest, ARefusedLoadLeavesTheRunningLevelAsItRan) {
    Game::RegisterFogOfWar();
    Game::RegisterCameraControl();
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("damaged", 2));
    std::map<std::string, std::string> saved;
    for (const char* file : {"map.sav", "mission.sav", "state.sav"}) saved[file] = TestSupport::TempFolder::Read(Singles(std::string("save0/") + file));
    // The running game moves on from the damaged save: its clock, its fog and its camera.
    for (int i = 0; i < 5; ++i) xScene::eScene::the->Quant(16);
    for (const auto& kingdom : *Game::Kingdoms::Get()) kingdom->GetFogmap().OpenCircle(Vec3(3.0f, 4.0f, 0.0f), 6.0f);
    xRender::cameraPerspective.SetView(Vec3(40.0f, -10.0f, 30.0f), Vec3(40.0f, 20.0f, 0.0f), 0.0f, true);
    const Vec3 eye = xRender::cameraPerspective.Position();
    const auto cut = [](const std::string& text) {
        const std::string half = text.substr(0, text.size() / 2);
        return half.substr(0, half.rfind('\n') + 1);
    };
    struct Damage {
        const char* file;
        const char* what;
        const char* from;  // the first place it stands in the sample's save ("" cuts the file)
        const char* to;    // what takes its place; after a key ending in a space, its value's place
    };
    const Damage damages[] = {
        {"map.sav", "a key twice", "{size 9 9}", "{size 9 9} {size 9 9}"},
        {"map.sav", "a misspelled key", "{fov ", "{fvo "},
        {"map.sav", "no number", "{fov ", "nan"},
        {"map.sav", "cut short", "", ""},
        {"mission.sav", "a key twice", "{in_build false}", "{in_build false} {in_build false}"},
        {"mission.sav", "a misspelled key", "{in_build false}", "{in_biuld false}"},
        {"mission.sav", "no number", "{radius ", "nan"},
        {"mission.sav", "cut short", "", ""},
        {"state.sav", "a key twice", "\t\t{due 0}", "\t\t{due 0} {due 0}"},
        {"state.sav", "a misspelled key", "{production_manager}", "{production_manager {qeue 1}}"},
        {"state.sav", "no number", "{distance ", "nan"},
        {"state.sav", "cut short", "", ""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(std::string(damage.file) + ": " + damage.what);
        std::string text = saved[damage.file];
        if (*damage.from) {
            const size_t at = text.find(damage.from);
            ASSERT_NE(at, std::string::npos) << "the sample's save has changed:\n" << text;
            const std::string from = damage.from;
            if (from.ends_with(' ')) {
                const size_t value = at + from.size();
                text.replace(value, text.find_first_of(" }", value) - value, damage.to);
            } else {
                text.replace(at, from.size(), damage.to);
            }
        } else {
            text = cut(text);
        }
        std::ofstream(Singles(std::string("save0/") + damage.file), std::ios::binary | std::ios::trunc) << text;
        ASSERT_TRUE(Game::SaveLoad::SaveGame("before", 2));
        {
            xDebug::eCapture reports;
            xConsole::eCapture console;
            EXPECT_FALSE(Game::SaveLoad::LoadGameByName("damaged"));
            const std::vector<std::string> said = ErrorLines(console);
            ASSERT_EQ(said.size(), 1u) << console.Text();
            EXPECT_TRUE(said[0].starts_with("Cannot load game damaged: " + Singles(std::string("save0/") + damage.file) + "("))
                << said[0];
        }
        EXPECT_TRUE(xScene::state.GameMode()) << "the running game is played on";
        EXPECT_LT((xRender::cameraPerspective.Position() - eye).Length(), 0.001f);
        ASSERT_TRUE(Game::SaveLoad::SaveGame("after", 2));
        for (const char* file : {"map.sav", "mission.sav", "state.sav", "kingdoms.fogmap.tga"})
            EXPECT_TRUE(TestSupport::TempFolder::Read(Singles(std::string("save1/") + file)) ==
                        TestSupport::TempFolder::Read(Singles(std::string("save2/") + file)))
                << file << " differs after the refused load";
        std::ofstream(Singles(std::string("save0/") + damage.file), std::ios::binary | std::ios::trunc) << saved[damage.file];
        xScene::eScene::the->Quant(16);
    }
}

TEST_F(SaveLoadManagerTest, AGameLoadedWhileALevelIsPlayedComesBackWithTheCameraItWasSavedWith) {
    Game::RegisterCameraControl();
    ASSERT_TRUE(PlaySample());
    xRender::cameraPerspective.SetView(Vec3(5.0f, -15.0f, 25.0f), Vec3(5.0f, 5.0f, 0.0f), 0.0f, true);
    const Vec3 eye = xRender::cameraPerspective.Position();
    const Vec3 target = xRender::cameraPerspective.Target();
    ASSERT_TRUE(Game::SaveLoad::SaveGame("view", 2));
    xRender::cameraPerspective.SetView(Vec3(40.0f, -10.0f, 30.0f), Vec3(40.0f, 20.0f, 0.0f), 0.0f, true);
    ASSERT_TRUE(Game::SaveLoad::LoadGameByName("view"));
    // The saved camera is its look-at and angles, from which the eye is worked out again.
    EXPECT_LT((xRender::cameraPerspective.Position() - eye).Length(), 0.001f);
    EXPECT_LT((xRender::cameraPerspective.Target() - target).Length(), 0.001f);
}

TEST_F(SaveLoadManagerTest, OutsideGameModeNothingIsSavedAndTheCauseIsSaid) {
    ASSERT_TRUE(PlaySample());
    xScene::eScene::the->GameMode(false);
    EXPECT_FALSE(Game::SaveLoad::SaveGame("first", 2));
    EXPECT_FALSE(fs::exists(Singles("")));
    xConsole::eCapture console;
    xConsole::ExecString("zqSaveGame first");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot save game first: no game is being played"}));
}

TEST_F(SaveLoadManagerTest, LoadingIsRefusedInAMultiplayerGameAndForAnUnknownName) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    xConsole::eCapture console;
    EXPECT_FALSE(Game::SaveLoad::LoadGameByName("nothing"));
    Game::Multiplayer::Init("Alice", eCRC(), "", "", "", nullptr);
    EXPECT_FALSE(Game::SaveLoad::LoadGameByName("first"));
    Game::Multiplayer::Done();
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Save nothing not found",
                                                          "Cannot load game first in a multiplayer game"}));
}

// A campaign save is loaded only while a campaign runs: outside one its name is not found, and the
// one line says why; a name no save has is not found, and that is all.
TEST_F(SaveLoadManagerTest, ACampaignSaveLoadedOutsideItsCampaignIsNotFoundAndTheLineSaysWhy) {
    Profiles().CreateProfileInSlot(0, "Alice");
    profileFolder.Folder().Write("profiles/0/saves/campaigns/save0/info.sav",
                                 "{name \"crossing\"}{campaing_id \"{1 2 3 4}\"}{origin \"a:b\"}");
    Saves().SetProfileFolder(Saves().ProfileFolder());
    ASSERT_NE(Saves().FindByName("crossing", true), Saves().end());
    xConsole::eCapture console;
    xConsole::ExecString("zqLoadGame crossing");
    xConsole::ExecString("zqLoadGame nothing");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Save crossing not found: a campaign save, loaded only while its campaign runs",
                                                          "Save nothing not found"}));
}

// A campaign save makes its level the running campaign's current one once it is loaded, whichever
// level of the campaign ran before: the win and the lords' transfer go to the current level. A
// refused load, a single save and a running campaign without the save's level leave it as it was.
TEST_F(SaveLoadManagerTest, ALoadedCampaignSaveMakesItsLevelCurrentOnlyOnceLoadedAndOnlyInItsCampaign) {
    ASSERT_TRUE(PlaySample());
    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    campaigns.LoadCampaignGraph();
    ASSERT_TRUE(Game::SaveLoad::SaveGame("single", 2));
    ASSERT_NE(campaigns.SelectCampaign("sample_main"), nullptr);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("river", 2));
    // Made in the river's level: the sample's scene stands in for the river's.
    const std::string info = Disk("profiles/0/saves/campaigns/save0/info.sav");
    std::string text = TestSupport::TempFolder::Read(info);
    const std::string origin = "{origin \"single_missions/sample:sample\"}";
    ASSERT_NE(text.find(origin), std::string::npos) << text;
    text.replace(text.find(origin), origin.size(), "{origin \"sample_main/m02_river_crossing:m02_river\"}");
    std::ofstream(info, std::ios::binary | std::ios::trunc) << text;
    Saves().SetProfileFolder(Saves().ProfileFolder());
    const std::string mission = Disk("profiles/0/saves/campaigns/save0/mission.sav");
    ASSERT_TRUE(fs::exists(mission));

    struct Case {
        const char* what;
        const char* campaign;  // running at the load, its level "before" the current one
        const char* before;
        const char* save;
        bool console;   // loaded with zqLoadGame, else as the load window's game states load it
        bool damaged;   // the save's mission file broken: the load is refused
        const char* after;
    };
    const Case cases[] = {
        {"loaded from the console", "sample_main", "m01_landing", "river", true, false, "m02_river"},
        {"loaded as the load window loads", "sample_main", "m01_landing", "river", false, false, "m02_river"},
        {"a single save", "sample_main", "m01_landing", "single", false, false, "m01_landing"},
        {"another campaign runs", "sample_side", "s01_crossing", "river", false, false, "s01_crossing"},
        {"refused", "sample_main", "m01_landing", "river", true, true, "m01_landing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Campaigns::Campaign* campaign = campaigns.SelectCampaign(c.campaign);
        ASSERT_NE(campaign, nullptr);
        const Campaigns::Level* level = campaign->FindLevel(std::string_view(c.before));
        ASSERT_NE(level, nullptr);
        campaigns.SetCurrentMission(level->levelName);
        if (c.damaged) std::ofstream(mission, std::ios::binary | std::ios::trunc) << "{broken";
        xConsole::eCapture console;
        const bool campaignSave = std::string(c.save) != "single";
        if (c.console) {
            xConsole::ExecString(std::string("zqLoadGame ") + c.save);
        } else {
            const auto found = Saves().FindByName(c.save, campaignSave);
            ASSERT_NE(found, Saves().end());
            const SaveLoadInfo record = *found;
            EXPECT_TRUE(Saves().Load(record));
        }
        EXPECT_EQ(ErrorLines(console).size(), c.damaged ? 1u : 0u) << console.Text();
        EXPECT_EQ(campaign->Text(campaigns.data.currentMission), c.after);
    }
}

// A name not found says why when the cause is known: a save listed with no name, as its
// "info.sav" holds none of its items (an emptied one), may be the one asked for - said once: where
// the profile's scan has warned of that file, the refusal does not say it again; without an active
// profile (the profile list emptied) no save is listed at all. The load and the delete alike.
TEST_F(SaveLoadManagerTest, ASaveNotFoundForAnEmptiedInfoOrWithoutAProfileSaysWhy) {
    Profiles().CreateProfileInSlot(0, "Alice");
    profileFolder.Folder().Write("profiles/0/saves/singles/save0/info.sav", "");
    const std::string emptied =
        ": the save info " + Singles("save0/info.sav") + " holds none of its items, so that save has no name";
    std::vector<std::string> lines;
    const auto run = [&lines](const std::function<void()>& work) {
        xConsole::eCapture console;
        work();
        const std::vector<std::string> said = console.Lines();
        lines.insert(lines.end(), said.begin(), said.end());
    };
    const auto both = [&run] {
        run([] { xConsole::ExecString("zqLoadGame first"); });
        run([] { xConsole::ExecString("zqDeleteSave first"); });
    };
    // Found by a refresh, which says nothing of what it finds: the refusals say it.
    Saves().Refresh();
    ASSERT_EQ(Saves().size(), 1u);
    both();
    // The profile's scan warns of the file: the refusals after it do not say it again.
    run([this] { Saves().SetProfileFolder(Saves().ProfileFolder()); });
    ASSERT_EQ(Saves().size(), 1u);
    both();
    // A run that starts on an emptied list has no active profile.
    profileFolder.Folder().Write("profiles/profiles.list", "");
    Profiles().GetProfile().Reset(false);
    ASSERT_FALSE(Profiles().Load());
    ASSERT_FALSE(Profiles().HasActiveProfile());
    both();
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Save first not found" + emptied, "Save first not found" + emptied,
                         Singles("save0/info.sav") +
                             "(1): warning 1: the save info holds none of its items (name, origin, ...): it is listed with no name",
                         "Save first not found", "Save first not found", "Save first not found: no profile is active",
                         "Save first not found: no profile is active"}));
}

TEST_F(SaveLoadManagerTest, TheScanReportsWhatIsNoSaveAndKeepsTheKinds) {
    const TestSupport::TempFolder& root = profileFolder.Folder();
    const std::string saves = "profiles/0/saves/";
    // A block the record does not know is passed over, and an id not in its braced form is no id.
    root.Write(saves + "singles/save0/info.sav", "{extra {x 1}}{name \"s\"}{savemethod 1}{origin \"a:b\"}");
    root.Write(saves + "singles/save1/map.sav", "");
    root.Write(saves + "singles/save2/info.sav", "{name \"broken\"\n{day 3}");
    root.Write(saves + "singles/save3.new~/info.sav", "{name \"half written\"}");
    // Side files of writes going on in other processes, and an old folder kept aside.
    root.Write(saves + "singles/save4.4711-2.new~/info.sav", "{name \"another writer's\"}");
    root.Write(saves + "singles/save0/info.sav.4711-3.new~", "{name \"half\"");
    root.Write(saves + "singles/save5.4711-4.old~/info.sav", "{name \"kept aside\"}");
    root.Write(saves + "campaigns/save0/info.sav", "{name \"s\"}{campaing_id \"{1 2 3 4}\"}");
    root.Write(saves + "campaigns/save1/info.sav", "{name \"t\"}{campaing_id \"1 2 3 4\"}");
    xConsole::eCapture console;
    Profiles().SetActiveProfile(0);

    std::vector<std::string> listed;
    for (const SaveLoadInfo& save : Saves())
        listed.push_back(save.name + "@" + save.folder + (save.isCampaign ? " campaign" : " single"));
    EXPECT_EQ(listed, (std::vector<std::string>{"s@save0 single", "s@save0 campaign", "t@save1 single"}));
    EXPECT_EQ(Saves().begin()->saveMethod, Game::SaveLoad::SAVE_METHOD_QUICK);
    std::vector<std::string> lines;
    for (const std::string& line : console.Lines())
        if (line.starts_with("Save info")) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    // Named as they stand on the disk.
    EXPECT_EQ(lines[0], "Save info " + Singles("save1/info.sav") + " not found");
    EXPECT_TRUE(lines[1].starts_with("Save info " + Singles("save2/info.sav") + "(")) << lines[1];

    // The campaign save of a name goes before the single one; each from its own folder.
    console.Clear();
    xConsole::ExecString("zqDeleteSave s");
    EXPECT_FALSE(fs::exists(Disk(saves + "campaigns/save0")));
    EXPECT_TRUE(fs::exists(Disk(saves + "singles/save0")));
    xConsole::ExecString("zqDumpSavesList");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"saves = {", "\"s\" - (save0)", "\"t\" - (save1)", "}"}));
}

// An empty record reads as the record's defaults: listed, with no name and no origin, and said once
// naming the file; its load is refused for its origin, and the game goes on.
TEST_F(SaveLoadManagerTest, AnEmptySaveInfoIsListedWithItsDefaultsWithAWarningAndItsLoadIsRefused) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    profileFolder.Folder().Write("profiles/0/saves/singles/save1/info.sav", "");
    xDebug::eCapture reports;
    Saves().SetProfileFolder(Saves().ProfileFolder());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0", "@save1"}));
    const SaveLoadInfo& blank = *std::next(Saves().begin());
    EXPECT_EQ(blank.saveMethod, Game::SaveLoad::SAVE_METHOD_NAMED);
    EXPECT_EQ(blank.day, -1);
    EXPECT_TRUE(blank.origin.Empty());
    EXPECT_FALSE(blank.isCampaign);
    ASSERT_EQ(reports.Warnings().size(), 1u);
    EXPECT_EQ(reports.Warnings()[0].file, Singles("save1/info.sav"));
    EXPECT_NE(reports.Warnings()[0].text.find("it is listed with no name"), std::string::npos) << reports.Warnings()[0].text;
    // A save of the game, which looks at the disk again, says nothing more of it; nor does the
    // profile's next load (the main menu's after the start-up's).
    ASSERT_TRUE(Game::SaveLoad::SaveGame("second", 2));
    Profiles().SetActiveProfile(0);
    EXPECT_EQ(reports.Warnings().size(), 1u);

    xScene::eScene* scene = xScene::eScene::the;
    xConsole::eCapture console;
    EXPECT_FALSE(Game::SaveLoad::LoadGameByName(""));
    // One line: the refusal, then its cause.
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot load game : " + Singles("save1/info.sav") +
                                                         "(1,1): it names no origin in block \"(top level)\""}));
    EXPECT_EQ(xScene::eScene::the, scene);
    EXPECT_TRUE(xScene::state.GameMode());
}

TEST_F(SaveLoadManagerTest, WithoutSavesTheListIsEmpty) {
    Profiles().SetActiveProfile(1);
    xConsole::eCapture console;
    xConsole::ExecString("zqDumpSavesList");
    xConsole::ExecString("zqShowAllSaves");
    xConsole::ExecString("zqDeleteSave x");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"saves = {", "}", "Save x not found"}));
}

TEST_F(SaveLoadManagerTest, WithoutAnActiveProfileTheCommandsSeeNoSavesAndASaveSaysWhy) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", Game::SaveLoad::SAVE_METHOD_NAMED));
    Profiles().DeleteProfile(0);
    ASSERT_FALSE(Profiles().HasActiveProfile());
    xConsole::eCapture console;
    for (const char* command : {"zqSaveGame second", "zqLoadGame first", "zqDeleteSave first", "zqDumpSavesList", "zqShowAllSaves"})
        xConsole::ExecString(command);
    EXPECT_EQ(console.Lines(),
              (std::vector<std::string>{"Cannot save game second: no profile is active", "Save first not found: no profile is active",
                                        "Save first not found: no profile is active", "saves = {", "}"}));
}

// Another run of the game on the same profile folder: a saves list of its own, read from the disk.
class OtherRun {
public:
    explicit OtherRun(const Game::SaveLoad::SaveLoadManager& mine) { saves.SetProfileFolder(mine.ProfileFolder()); }
    Game::SaveLoad::SaveLoadManager saves;
};

TEST_F(SaveLoadManagerTest, ASaveUnderANameAnotherRunSavedMeanwhileReplacesThatSave) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    OtherRun other(Saves());
    ASSERT_TRUE(other.saves.Save("same", 2));
    ASSERT_TRUE(other.saves.Save("second", 2));
    // This run's list, read before, has neither: the save of the name takes the other's folder.
    ASSERT_TRUE(Game::SaveLoad::SaveGame("same", 2));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0", "second@save2", "same@save1"}));
    EXPECT_FALSE(fs::exists(Singles("save3")));
    EXPECT_TRUE(fs::exists(Singles("save2/info.sav"))) << "the other run's second save is kept";
}

TEST_F(SaveLoadManagerTest, ADeleteRemovesOnlyTheFolderOfTheSaveItNames) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    // The other run deletes the save and puts one of its own in the folder.
    OtherRun other(Saves());
    ASSERT_TRUE(other.saves.Delete(*other.saves.FindByName("first", false)));
    ASSERT_TRUE(other.saves.Save("theirs", 2));
    xConsole::eCapture console;
    xConsole::ExecString("zqDeleteSave first");
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot delete save first"}));
    EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/info.sav")).rfind("{name \"theirs\"}", 0), 0u);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"theirs@save0"}));
}

TEST_F(SaveLoadManagerTest, ADeleteThatCannotRemoveTheSaveIsRefusedWithTheReasonAndKeepsIt) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    xConsole::eCapture console;
    bool deleted = false;
    {
        // The save's folder cannot leave its place.
        const TestSupport::UndeletableFolder readOnly(Singles(""));
        if (!readOnly.Applied()) GTEST_SKIP() << "no folder here can be made undeletable";
        deleted = xConsole::ExecString("zqDeleteSave first");
    }
    EXPECT_FALSE(deleted) << "the command fails, as the host's exit code tells";
    const std::vector<std::string> lines = console.Lines();
    // Once, with its reason.
    ASSERT_EQ(lines.size(), 1u) << console.Text();
    EXPECT_EQ(lines[0], "Cannot delete save first: cannot move \"" + Singles("save0") + "\" aside: " +
                            (::geteuid() == 0 ? "Operation not permitted" : "Permission denied"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
    EXPECT_TRUE(fs::exists(Singles("save0/info.sav")));
    // Once the folder can go, so does the save.
    EXPECT_TRUE(xConsole::ExecString("zqDeleteSave first"));
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(Singles("save0")));
}

// A save over a save whose old files cannot all be removed is made and listed; what stays of the
// old one is said once, with the file, the system's reason and the folder that keeps it, and goes
// with the next save of that name once it can.
TEST_F(SaveLoadManagerTest, ASaveOverASaveThatCannotBeRemovedWholeIsMadeAndSaysWhatStaysWhere) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    profileFolder.Folder().Write("profiles/0/saves/singles/save0/stuck/file", "of the old save");
    xScene::eScene::the->Quant(16);
    xConsole::eCapture console;
    bool saved = false;
    std::string reason;
    {
        TestSupport::UndeletableFolder stuck(Singles("save0/stuck"));
        if (!stuck.Applied()) GTEST_SKIP() << "no folder here can be made undeletable";
        reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        saved = Game::SaveLoad::SaveGame("first", 2);
        stuck.Follow(Singles("save0.new~/stuck"));
    }
    EXPECT_TRUE(saved);
    const std::string left = fs::weakly_canonical(Singles("save0.new~")).string();
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Save first was saved, but not all of the save it replaced could be removed: "
                                                         "cannot remove \"" + left + "/stuck/file\": " + reason +
                                                         "; what is left stays in " + left}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
    EXPECT_FALSE(fs::exists(Singles("save0/stuck")));
    EXPECT_TRUE(fs::exists(Singles("save0.new~/stuck/file")));

    // The next save of the name removes what was left, and says nothing.
    console.Clear();
    EXPECT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    EXPECT_EQ(console.Text(), "");
    EXPECT_FALSE(fs::exists(Singles("save0.new~")));
    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("first"));
}

// A delete killed at any point leaves the save listed whole, or gone: its folder leaves its place
// in one rename before anything of it is removed, and what a killed delete left aside is passed
// over by the scans and removed at the next start. Never a folder without its record.
TEST_F(SaveLoadManagerTest, ADeleteKilledAtAnyPointLeavesTheSaveWholeOrGone) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const fs::path kept = Disk("kept");
    fs::copy(Singles("save0"), kept, fs::copy_options::recursive);
    int removals = 0;
    for (const char* point : {"aside", "remove"}) {
        for (int pass = 1;; ++pass) {
            SCOPED_TRACE(std::string(point) + " " + std::to_string(pass));
            fs::remove_all(Singles(""));
            fs::create_directories(Singles(""));
            fs::copy(kept, Singles("save0"), fs::copy_options::recursive);
            Saves().SetProfileFolder(Saves().ProfileFolder());
            ASSERT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
            bool died = false;
            {
                const TestSupport::KillAt kill(point, pass);
                try {
                    Saves().Delete(*Saves().FindByName("first", false));
                } catch (const TestSupport::Killed&) {
                    died = true;
                }
            }
            if (!died) {
                ASSERT_EQ(std::string(point), "remove");
                removals = pass - 1;
                break;
            }
            // The next run's scan, then its start's finish.
            xConsole::eCapture console;
            Saves().SetProfileFolder(Saves().ProfileFolder());
            EXPECT_EQ(Listed(), std::vector<std::string>{});
            EXPECT_EQ(console.Text(), "");
            Game::SaveLoad::SaveLoadManager::FinishDeletes(Saves().ProfileFolder());
            EXPECT_TRUE(fs::is_empty(Singles(""))) << "left: " << fs::directory_iterator(Singles(""))->path();
            if (std::string(point) == "aside") break;
        }
    }
    EXPECT_EQ(removals, 1 + static_cast<int>(std::distance(fs::directory_iterator(kept), fs::directory_iterator())));
}

// The screenshot is written into a save's folder once the folder is in place: a run killed then
// left the screenshot's side file in a finished save. The next scan of the saves (a profile's
// load) or the next save removes it; a side file of a run still writing stays.
TEST_F(SaveLoadManagerTest, AScreenshotSideFileOfAKilledRunGoesAtTheNextScanOrSave) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string dead = std::to_string(TestSupport::EndedProcessId());
    const std::string stale = "sshot.dds." + dead + "-1.new~";
    const std::string live = "sshot.dds." + std::to_string(static_cast<long>(::getppid())) + "-1.new~";
    profileFolder.Folder().Write("profiles/0/saves/singles/save0/" + stale, "half a screenshot");
    profileFolder.Folder().Write("profiles/0/saves/singles/save0/" + live, "being written");
    Profiles().SetActiveProfile(0);
    EXPECT_FALSE(fs::exists(Singles("save0/" + stale)));
    EXPECT_TRUE(fs::exists(Singles("save0/" + live)));
    EXPECT_TRUE(fs::exists(Singles("save0/sshot.dds")));

    profileFolder.Folder().Write("profiles/0/saves/singles/save0/" + stale, "half a screenshot");
    ASSERT_TRUE(Game::SaveLoad::SaveGame("second", 2));
    EXPECT_FALSE(fs::exists(Singles("save0/" + stale)));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0", "second@save1"}));
}

// A saves folder no file can be made in refuses the save naming the save and that folder, once -
// not the save's own work folder ("save1.new~") file by file.
TEST_F(SaveLoadManagerTest, ASaveIntoAFolderThatCannotBeWrittenIsRefusedNamingTheFolderOnce) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    xConsole::eCapture console;
    bool saved = true;
    std::string reason;
    {
        const TestSupport::UndeletableFolder readOnly(Singles(""));
        if (!readOnly.Applied()) GTEST_SKIP() << "no folder here can be made read-only";
        reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        saved = xConsole::ExecString("zqSaveGame late");
    }
    EXPECT_FALSE(saved);
    std::string folder = Singles("");
    while (folder.back() == '/') folder.pop_back();
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot save game late: the folder " + folder + " cannot be written: " + reason}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
    EXPECT_FALSE(fs::exists(Singles("save1.new~")));
}

// A profile folder no file can be made in, empty to begin with: a read-only one (as root, whom
// permission bits do not stop, an immutable one), or, where neither can be had, one whose
// "profiles" is a file. Neither the list nor a profile made there can be written, said once with
// the folder and the system's reason, and a save is refused for that reason - not as a profile
// another run deleted.
TEST_F(SaveLoadManagerTest, InAProfileFolderThatCannotBeWrittenASaveIsRefusedForThatAndItIsSaidOnce) {
    const std::string folder = profileFolder.Folder().Path().string();
    xConsole::eCapture console;
    xDebug::eCapture reports;
    bool saved = true;
    std::string reason;
    {
        const TestSupport::UndeletableFolder readOnly(folder);
        if (readOnly.Applied()) {
            reason = ::geteuid() == 0 ? "Operation not permitted" : "Permission denied";
        } else {
            profileFolder.Folder().Write("profiles", "");
            reason = "Not a directory";
        }
        ASSERT_TRUE(PlaySample());
        Profiles().Save();
        saved = Game::SaveLoad::SaveGame("first", 2);
        Profiles().Save();
    }
    EXPECT_FALSE(saved);
    using TestSupport::Occurrences;
    const std::string said = console.Text();
    EXPECT_EQ(Occurrences(said, "Cannot save game first: the profile folder " + folder), 1) << said;
    EXPECT_EQ(Occurrences(said, " cannot be written: " + reason + "\n"), 1) << said;
    // The profile and the list, which go into the same folder, in one line with that folder.
    EXPECT_EQ(Occurrences(said, "Cannot write the profile Alice in slot 0: the folder " + folder + " cannot be written: " + reason +
                                    " (the profile is kept in this run only)\n"),
              1)
        << said;
    EXPECT_EQ(Occurrences(said, "Cannot write"), 1) << said;
    EXPECT_EQ(said.find("another run"), std::string::npos) << said;
    EXPECT_EQ(said.find("no mount"), std::string::npos) << said;
    int options = 0;
    for (const std::string& text : reports.Texts()) options += Occurrences(text, "zq_options.set: cannot create the file: " + reason);
    EXPECT_LE(options, 1);
}

TEST_F(SaveLoadManagerTest, WhileAnotherRunHoldsTheProfileFolderASaveIsRefusedWithTheReason) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string folder = profileFolder.Folder().Path().string();
    xConsole::eCapture console;
    xDebug::eCapture reports;
    {
        const TestSupport::OtherRunLock other(folder);
        ASSERT_TRUE(other.Held());
        xConsole::ExecString("zqSaveGame second");
        xConsole::ExecString("zqDeleteSave first");
        xConsole::ExecString("zqLoadGame first");
    }
    const std::string reason = ": the profile folder " + folder + " is in use by another run of the game";
    // Each refusal once, with its reason; the console's own, no loader's failure, so no error report
    // (the error log keeps none of them).
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot save game second" + reason, "Cannot delete save first" + reason,
                                                          "Cannot load game first" + reason}));
    EXPECT_TRUE(reports.Errors().empty()) << reports.Errors()[0].Line();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"first@save0"}));
    EXPECT_FALSE(fs::exists(Singles("save1")));
    EXPECT_TRUE(fs::exists(Singles("save0/info.sav")));
}

TEST_F(SaveLoadManagerTest, ASaveIsLoadedReplacedAndDeletedOnlyInTheFolderItWasFoundIn) {
    // A save in the campaigns folder whose id reads as none is a single save, as its record says,
    // beside a single save of the same folder number: each is loaded, replaced and deleted in its
    // own folder.
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("old", 2));
    const int oldEntities = xScene::eScene::the->EntityCount();
    const std::string campaigns = Disk("profiles/0/saves/campaigns/");
    fs::create_directories(campaigns);
    fs::rename(Singles("save0"), campaigns + "save0");
    // The single save holds one hero more.
    ASSERT_NE(Spawn("hero_warrior"), nullptr);
    ASSERT_TRUE(Game::SaveLoad::SaveGame("single", 2));
    Saves().SetProfileFolder(Saves().ProfileFolder());
    ASSERT_EQ(Listed(), (std::vector<std::string>{"single@save0", "old@save0"}));
    const std::string single = TestSupport::TempFolder::Read(Singles("save0/mission.sav"));

    EXPECT_TRUE(Game::SaveLoad::LoadGameByName("old"));
    EXPECT_EQ(xScene::eScene::the->EntityCount(), oldEntities) << "the save of the campaigns folder came back";
    // A new single save of that name goes into a folder of the singles of its own.
    ASSERT_TRUE(Game::SaveLoad::SaveGame("old", 2));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"single@save0", "old@save0", "old@save1"}));
    EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/mission.sav")), single);
    EXPECT_EQ(TestSupport::TempFolder::Read(campaigns + "save0/info.sav").rfind("{name \"old\"}", 0), 0u);
    // The first listed of the name goes, from where it lies.
    EXPECT_TRUE(xConsole::ExecString("zqDeleteSave old"));
    EXPECT_FALSE(fs::exists(campaigns + "save0"));
    EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/mission.sav")), single);
    EXPECT_TRUE(fs::exists(Singles("save1/info.sav")));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"single@save0", "old@save1"}));
}

// A campaign save carries the id of the profile's entry of the campaign. A profile without the
// entry, or whose entry has the null id (as an id that does not parse reads), gets an entry with a
// fresh id on the disk before the first save: no campaign save carries the null id, which would
// make it a single save.
TEST_F(SaveLoadManagerTest, ACampaignSaveOfAProfileWithoutTheCampaignsEntryOrItsIdGivesItOneOnTheDiskFirst) {
    struct Case {
        const char* what;
        const char* id;  // the id of the profile's entry of the campaign; none: no entry
    };
    const Case cases[] = {
        {"no entry", nullptr},
        {"the null id", "{00000000 00000000 00000000 00000000}"},
        {"an id that does not parse", "{00000001 0000000Z 00000003 00000004}"},
    };
    ASSERT_TRUE(PlaySample());
    Game::CampaignsManager& campaigns = *Game::Application::Instance().GetCampaignsManager();
    campaigns.LoadCampaignGraph();
    ASSERT_NE(campaigns.SelectCampaign("sample_main"), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profiles().CreateProfileInSlot(0, "Alice");
        if (c.id) {
            profileFolder.Folder().Write("profiles/0/0.profile", std::string("{version 1}{campaigns {campaign {name \"sample_main\"} {id \"") +
                                                            c.id + "\"} {completed false}}}");
            ASSERT_TRUE(Profiles().Load());
            const Game::CampaignStatisticInfo* read = Profiles().GetProfile().Statistics().FindCampaign("sample_main");
            ASSERT_NE(read, nullptr);
            ASSERT_TRUE(read->id.IsNull());
        } else {
            ASSERT_EQ(Profiles().GetProfile().Statistics().FindCampaign("sample_main"), nullptr);
        }
        xConsole::eCapture console;
        ASSERT_TRUE(Game::SaveLoad::SaveGame("in the campaign", 2));
        ASSERT_TRUE(Game::SaveLoad::SaveGame("again", 2));
        const Game::CampaignStatisticInfo* entry = Profiles().GetProfile().Statistics().FindCampaign("sample_main");
        ASSERT_NE(entry, nullptr);
        const std::string id = entry->id.ToString();
        ASSERT_FALSE(entry->id.IsNull());
        for (const char* folder : {"save0", "save1"})
            EXPECT_NE(TestSupport::TempFolder::Read(Disk(std::string("profiles/0/saves/campaigns/") + folder + "/info.sav"))
                          .find("{campaing_id \"" + id + "\"}"),
                      std::string::npos)
                << folder;
        EXPECT_NE(TestSupport::TempFolder::Read(Disk("profiles/0/0.profile")).find(id), std::string::npos);
        EXPECT_EQ(Profiles().GetProfile().Statistics().Count(), 1);
        EXPECT_TRUE(Game::SaveLoad::LoadGameByName("in the campaign"));
        EXPECT_NE(Saves().FindByName("in the campaign", true), Saves().end()) << "listed as a campaign save";
    }
}

// Another run deletes or replaces the profile this run plays, or only plays it too, while this run
// goes on: a save goes into the profile only while it is still there as this run started it.
TEST_F(SaveLoadManagerTest, ASaveIntoAProfileAnotherRunDeletedOrReplacedIsRefusedAndWritesNothing) {
    struct Case {
        const char* what;
        void (*other)(Game::ProfileManager&);
        bool refused;
    };
    const Case cases[] = {
        {"deleted", [](Game::ProfileManager& other) { other.DeleteProfile(0); }, true},
        {"deleted, another made in its slot",
         [](Game::ProfileManager& other) {
             other.DeleteProfile(0);
             other.CreateProfileInSlot(0, "Eve");
         },
         true},
        {"another made over it", [](Game::ProfileManager& other) { other.CreateProfileInSlot(0, "Eve"); }, true},
        {"deleted and made anew under its name",
         [](Game::ProfileManager& other) {
             other.DeleteProfile(0);
             other.CreateProfileInSlot(0, "Alice");
         },
         true},
        {"played and written by the other run too",
         [](Game::ProfileManager& other) {
             other.GetProfile().nick = "alice_elsewhere";
             other.Save();
         },
         false},
        {"another added beside it", [](Game::ProfileManager& other) { other.CreateProfileInSlot(1, "Bob"); }, false},
    };
    ASSERT_TRUE(PlaySample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profiles().CreateProfileInSlot(0, "Alice");
        ASSERT_TRUE(Game::SaveLoad::SaveGame("early", 2));
        {
            Game::ProfileManager other;
            ASSERT_TRUE(other.Load());
            c.other(other);
        }
        xConsole::eCapture console;
        EXPECT_EQ(Game::SaveLoad::SaveGame("late", 2), !c.refused);
        std::vector<std::string> saved;
        for (const auto& file : fs::recursive_directory_iterator(Disk("profiles")))
            if (file.path().filename() == "info.sav" &&
                TestSupport::TempFolder::Read(file.path().string()).rfind("{name \"late\"}", 0) == 0)
                saved.push_back(file.path().string());
        if (c.refused) {
            EXPECT_EQ(console.Lines(), (std::vector<std::string>{
                                           "Cannot save game late: the profile Alice was deleted or replaced by another run"}));
            EXPECT_EQ(saved, std::vector<std::string>{});
        } else {
            EXPECT_EQ(saved, std::vector<std::string>{Singles("save1/info.sav")});
        }
        Profiles().DeleteProfile(1);
    }
}

// The saves this run listed in its profile are loaded and deleted only while the profile is still
// there as this run started it: another run that deleted it, or made another in its slot and saved
// under the same name, leaves this run nothing to load or delete there.
TEST_F(SaveLoadManagerTest, ALoadOrDeleteInAProfileAnotherRunDeletedOrReplacedIsRefusedAndTouchesNothing) {
    struct Case {
        const char* what;
        void (*other)(Game::ProfileManager&);
        bool saves;  // the other run then saves "s" in the slot
    };
    const Case cases[] = {
        {"deleted", [](Game::ProfileManager& other) { other.DeleteProfile(0); }, false},
        {"Eve made over it", [](Game::ProfileManager& other) { other.CreateProfileInSlot(0, "Eve"); }, true},
        {"deleted and made anew under its name",
         [](Game::ProfileManager& other) {
             other.DeleteProfile(0);
             other.CreateProfileInSlot(0, "Alice");
         },
         true},
    };
    ASSERT_TRUE(PlaySample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profiles().CreateProfileInSlot(0, "Alice");
        ASSERT_TRUE(Game::SaveLoad::SaveGame("s", 2));
        {
            Game::ProfileManager other;
            ASSERT_TRUE(other.Load());
            c.other(other);
            if (c.saves) {
                ASSERT_TRUE(other.GetProfile().Saves().Save("s", 2));
            }
        }
        const std::string theirs = c.saves ? TestSupport::TempFolder::Read(Singles("save0/info.sav")) : "";
        // A load of the other run's save would take this hero away.
        ASSERT_NE(Spawn("hero_warrior"), nullptr);
        const int entities = xScene::eScene::the->EntityCount();
        xConsole::eCapture console;
        EXPECT_FALSE(xConsole::ExecString("zqLoadGame s"));
        EXPECT_FALSE(xConsole::ExecString("zqDeleteSave s"));
        const std::string gone = ": the profile Alice was deleted or replaced by another run";
        EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Cannot load game s" + gone, "Cannot delete save s" + gone}));
        EXPECT_EQ(xScene::eScene::the->EntityCount(), entities) << "this run's game goes on";
        if (c.saves) {
            EXPECT_EQ(TestSupport::TempFolder::Read(Singles("save0/info.sav")), theirs);
        }
        EXPECT_EQ(Listed(), (std::vector<std::string>{"s@save0"}));
    }
}

TEST_F(SaveLoadManagerTest, WithoutAProfileManagerTheListAndDeleteCommandsDoNothing) {
    Game::Application::Instance().ReleaseGlobalObjects();
    ASSERT_EQ(Game::ProfileManager::Instance(), nullptr);
    xConsole::eCapture console;
    for (const char* command : {"zqDeleteSave first", "zqDumpSavesList", "zqShowAllSaves"}) xConsole::ExecString(command);
    EXPECT_EQ(console.Lines(), std::vector<std::string>{});
    Game::Application::Instance().CreateGlobalObjects();
}

// A save's name is read from its record, and the last save's from the profile: one of a megabyte
// (its 64th byte inside a character) is named as the reader quotes what it refuses, in a short line
// of whole characters, whether the save is refused or not found.
TEST_F(SaveLoadManagerTest, ARefusedLoadOfASaveWhoseStoredNameIsOfAMegabyteQuotesItShort) {
    ASSERT_TRUE(PlaySample());
    ASSERT_TRUE(Game::SaveLoad::SaveGame("first", 2));
    const std::string name = TestSupport::LongName(std::size_t(1) << 20);
    std::string shown = TestSupport::QuotedLongName();
    shown = shown.substr(1, shown.size() - 2);
    std::string info = TestSupport::TempFolder::Read(Singles("save0/info.sav"));
    info.replace(info.find("{name \"first\"}"), 14, "{name \"" + name + "\"}");
    info.replace(info.find("single_missions/sample:sample"), 29, "single_missions/none:none");
    profileFolder.Folder().Write("profiles/0/saves/singles/save0/info.sav", info);
    Saves().SetProfileFolder(Saves().ProfileFolder());
    const std::pair<std::string, std::string> cases[] = {
        {name, "Cannot load game " + shown + ": " + Singles("save0/info.sav") +
                   "(3,9): its origin \"single_missions/none:none\" names no level of the data in block \"origin\""},
        {name + "!", "Save " + shown + " not found"},
    };
    for (const auto& [last, says] : cases) {
        SCOPED_TRACE(says);
        Game::SaveLoad::LastSingleSaveName().Set(last);
        xConsole::eCapture console;
        EXPECT_FALSE(Game::SaveLoad::LoadLastSave(false));
        EXPECT_EQ(ErrorLines(console), std::vector<std::string>{says}) << console.Text().substr(0, 1024);
    }
}

// The origin a save's record names, refused, is quoted as the reader quotes what it refuses: one of
// megabytes makes a short line of whole characters.
TEST(SaveOriginProblemTest, AnOriginOfMegabytesIsQuotedShortInWholeCharacters) {
    EXPECT_EQ(Game::SaveLoad::SaveOriginProblem(xScene::eLocation(TestSupport::LongName())),
              "its origin " + TestSupport::QuotedLongName() + " names no level of the data");
}

}  // namespace
