// The application object as the owner of the infrequent-update manager, the campaigns manager
// and the units' tables; the running checksum of the module files; the console's text in the
// debug log while the application lives.
#include "Game/engine_control/Application.h"

#include <gtest/gtest.h>

#include "Game/Campaigns/CampaignsManager.h"
#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Utility/HeavyOperation.h"
#include "engine/core/ConsoleCapture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "StdLibrary/Std/LogStream.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ApplicationTest, InitCreatesTheInfrequentUpdateManagerAndReplacesAnEarlierOne) {
    Game::Application& app = Game::Application::Instance();
    EXPECT_EQ(&app, &Game::Application::Instance());
    app.Init();
    Game::InfrequentQuantManager* first = app.GetInfrequentQuantManager();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), first);
    app.Init();
    EXPECT_NE(app.GetInfrequentQuantManager(), nullptr);
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), app.GetInfrequentQuantManager());
    app.Done();
}

TEST(ApplicationTest, TheManagerGoesWithTheApplication) {
    {
        Game::Application app;
        app.Init();
        EXPECT_EQ(Game::InfrequentQuantManager::Instance(), app.GetInfrequentQuantManager());
        app.Done();
    }
    EXPECT_EQ(Game::InfrequentQuantManager::Instance(), nullptr);
}

TEST(ApplicationTest, InitCreatesAnEmptyCampaignsManager) {
    Game::Application app;
    EXPECT_EQ(app.GetCampaignsManager(), nullptr);
    app.Init();
    const Game::CampaignsManager* manager = app.GetCampaignsManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->CampaignCount(), 0);
    EXPECT_EQ(manager->data.currentCampaign, -1);
    EXPECT_TRUE(manager->data.currentMission.IsEmpty());
    app.Done();
}

TEST(ApplicationTest, InitCreatesTheUnitsEmptyTablesAndTheyGoWithTheApplication) {
    {
        Game::Application app;
        app.Init();
        ASSERT_NE(app.GetUnitActionsDB(), nullptr);
        ASSERT_NE(app.GetRPGParamsDB(), nullptr);
        EXPECT_EQ(app.GetUnitActionsDB()->Count(), 0);
        EXPECT_EQ(app.GetRPGParamsDB()->Count(), 0);
        EXPECT_EQ(Game::UnitActions::ActionsDB::Instance(), app.GetUnitActionsDB());
        EXPECT_EQ(Game::RPGParamsDB::Instance(), app.GetRPGParamsDB());
        app.Done();
    }
    EXPECT_EQ(Game::UnitActions::ActionsDB::Instance(), nullptr);
    EXPECT_EQ(Game::RPGParamsDB::Instance(), nullptr);
}

// The checksum runs on over the three module files in the current directory, one line each; a
// missing file changes nothing but keeps its line; heavy operations off: no lines and 0.
TEST(ApplicationTest, InitLogsTheRunningChecksumOfTheModuleFiles) {
    TestSupport::TempFolder folder;
    folder.Write("libengine_scene.so", std::string(5000, 'x'));  // more than one 4096-byte block
    folder.Write("libengine_net.so", "abc");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    // The "CRC: " console lines of one application's Init, and its checksum afterwards.
    auto init = [] {
        std::pair<std::vector<std::string>, std::string> result;
        xConsole::eCapture console;
        Game::Application app;
        app.Init();
        for (const std::string& line : console.Lines())
            if (line.rfind("CRC: ", 0) == 0) result.first.push_back(line);
        result.second = app.GetModuleChecksum().ToString();
        app.Done();
        return result;
    };
    const auto [lines, checksum] = init();
    Game::SetHeavyOperationAllowed(false);
    const auto [offLines, offChecksum] = init();
    Game::SetHeavyOperationAllowed(true);
    std::filesystem::current_path(before);
    EXPECT_EQ(lines, (std::vector<std::string>{"CRC: libengine_scene.so->00dbf026", "CRC: libtarvane.so->00dbf026",
                                               "CRC: libengine_net.so->0c599171"}));
    EXPECT_EQ(checksum, "0c599171") << "what the multiplayer library is given";
    EXPECT_TRUE(offLines.empty());
    EXPECT_EQ(offChecksum, "00000000");
}

TEST(ApplicationTest, TheConsolesTextGoesIntoTheDebugLogWhileTheApplicationLives) {
    TestSupport::LogCapture log;
    log.Record(0);
    auto contains = [&](const char* text) {
        for (const std::string& line : log.debug.lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    {
        Game::Application app;
        log.debugOutput.clear();
        xConsole::eWriter() << "zq console line one" << xConsole::endl;
        EXPECT_TRUE(contains("zq console line one"));
        int copies = 0;
        for (const std::string& text : log.debugOutput) copies += text.find("zq console line one") != std::string::npos;
        EXPECT_GE(copies, 1) << "the console's own log output still has it";
    }
    xConsole::eWriter() << "zq console line two" << xConsole::endl;
    EXPECT_FALSE(contains("zq console line two")) << "gone with the application";
}

// A report of an error (a loader's failure) reaches the error log and, as the console's line, the
// debug log, once each, also a failure its caller says in its own words; a warning and the
// console's own error lines stay out of the error log.
TEST(ApplicationTest, AnErrorReportReachesTheErrorLogAndTheDebugLogOnceEach) {
    TestSupport::LogCapture log;
    const auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    {
        Game::Application app;
        xDebug::Error("/map/x/level.map", 3, "level \"x\" was not loaded: zq broken");
        xDebug::Warning(0, "/map/x/level.map", 4, "zq only a warning");
        StdLib::ErrorStream() << "zq a loader's own error line" << std::endl;
        xDebug::Failure("Cannot load game zq: /saves/zq/map.sav(5): error: zq damaged");
        xConsole::eWriter(xConsole::MODE_ERROR) << "Save zq not found" << xConsole::endl;
    }
    const std::string error = log.ErrorFile();
    const std::string debug = log.DebugFile();
    EXPECT_EQ(count(error, "/map/x/level.map(3): error: level \"x\" was not loaded: zq broken\r\n"), 1) << error;
    EXPECT_EQ(count(debug, "/map/x/level.map(3): error: level \"x\" was not loaded: zq broken"), 1) << debug;
    EXPECT_EQ(count(error, "zq a loader's own error line\r\n"), 1);
    EXPECT_EQ(count(debug, "zq a loader's own error line"), 1);
    EXPECT_EQ(count(error, "zq only a warning"), 0);
    EXPECT_EQ(count(error, "Cannot load game zq: /saves/zq/map.sav(5): error: zq damaged\r\n"), 1) << error;
    EXPECT_EQ(count(debug, "Cannot load game zq: /saves/zq/map.sav(5): error: zq damaged"), 1) << debug;
    EXPECT_EQ(count(error, "Save zq not found"), 0) << error;
    EXPECT_EQ(count(debug, "Save zq not found"), 1) << debug;
}

}  // namespace
