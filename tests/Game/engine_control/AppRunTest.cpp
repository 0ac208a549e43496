// A headless run of the game from its entry: the start-up logged in its order, the first tick
// leaving the start-up state for the main menu (or the editor), the shut-down.
#include "Game/engine_control/AppRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "Game/Utility/StringEventData.h"
#include "Game/VisualPatches/VisualPatchesDB.h"
#include "Game/engine_control/Application.h"
#include "Game/gui/interface/windows/ClientLoginWindow.h"
#include "Game/gui/interface/windows/ServerLoginWindow.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/render/Screen.h"
#include "Game/Utility/GamePreloadAction.h"
#include "Game/engine_control/GamePreloadManager.h"
#include "Game/engine_control/GameStateTree.h"
#include "Game/Utility/HeavyOperation.h"
#include "Game/engine_control/InitLogsAtStatic.h"
#include "engine/app/DataFolder.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Flags.h"
#include "engine/io/Repository.h"
#include "engine/net/Multiplayer.h"
#include "host/LevelRun.h"
#include "SampleGame.h"
#include "support/BoxCapture.h"
#include "support/EventRecorder.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// Runs the whole application without a window to look at, then judges it by its log, the events it
// sent and the state it left. Probes that listen to the tick event act from inside the run and end
// it, since App_Run returns only once the application quits. The fixture turns the start-up state
// on and mounts the sample before each run, and resets the global state afterwards. The last tests
// go on to load levels, after a run or without one, to check the load detector and the preloads.
constexpr int EV_TICK = 7000063;
constexpr int EV_BACK_TO_MAIN_MENU = 7000107;
constexpr int EV_EDITOR = 7000141;
constexpr int EV_DONE = 7100082;

// Ends the run after a few frames.
class QuitAfter : public eEventable {
public:
    // Must be built before App_Run and outlive it, as it counts ticks only while its handler is
    // set. With 2 frames the first tick leaves 1, the second reaches 0 and quits.
    explicit QuitAfter(int frames) : m_left(frames) { SetHandler(EV_TICK, true); }
    ~QuitAfter() override { SetHandler(EV_TICK, false); }
    void HandleEvent(const eEvent&) override {
        if (--m_left <= 0) Game::Application::Instance().Quit();
    }

private:
    int m_left;
};

// The position of the first line holding the text at or after `from`, or npos.
std::size_t Find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    // A start past the end skips the loop and gives npos, so an earlier failed search can be
    // passed on.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return i;
    return std::string::npos;
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.Record(0);
        EngineControlTest::RegisterOnce();
        // The other tests run with the start-up state off; it must be on before App_Run, and the
        // tear-down turns it off again.
        GameStates::EnableStartupState(true);
        const char* sample = EngineControlTest::SampleFolder();
        ASSERT_NE(sample, nullptr);
        xApp::SetDataFolder(sample);
        xIo::xRepository::Mount(TestPaths::SampleLocdata(), "/");
    }
    void TearDown() override {
        // The other tests of the application run it without its start-up.
        GameStates::EnableStartupState(false);
        xApp::SetDataFolder({});
        xApp::SetCommandLine(std::string());
        // Two tests here forbid heavy operations; this puts the permission back even when one of
        // them stops at a failed assertion.
        Game::SetHeavyOperationAllowed(true);
        // The interface library starts afresh in the next run, as its own tests start it.
        GUI::Application::ResetForTests();
        GUI::Interfaces::ResetForTests();
        GUI::Platform::Reset();
        Game::GUI_ZOR_Render::ResetForTests();
        xRender::screen.Reset();
        // Definitions loaded in one run point into that run's tables.
        xEntity::xRaw::ResetDefinitions();
        xIo::xRepository::Reset();
    }

    // Blocks until the second tick has asked the application to quit, then returns a copy of the
    // debug lines, which stays valid whatever is logged later.
    std::vector<std::string> Run(const std::string& commandLine) {
        xApp::SetCommandLine(commandLine);
        QuitAfter quit(2);
        App_Run(nullptr);
        return log.debug.lines;
    }

    TestSupport::LogCapture log;
};

TEST_F(AppRunTest, StartsInOrderAndTheFirstTickGoesToTheMainMenu) {
    Game::InitLogsAtStatic once;
    TestSupport::EventRecorder events{EV_BACK_TO_MAIN_MENU, EV_EDITOR, EV_DONE};
    const std::vector<std::string> lines = Run("tarvane");
    int started = 0;
    // The comparison adds 1 for a matching line and 0 for others.
    for (const std::string& line : lines) started += line.find("Game started") != std::string::npos;
    EXPECT_LE(started, 1);
    std::size_t at = Find(lines, "App_Run begin");
    ASSERT_NE(at, std::string::npos);
    // Each search starts at the line where the previous label was found, so the labels must come
    // in this order, with other lines allowed between them. Two labels may also share one line.
    for (const char* label : {"Loading splash", "init parent APP", "subscribe messages", "Global objects constructors",
                              "stateManager->Init", "GameStateInitEngine starting", "Selecting source: loadFromDVD=0 loadFromHDD=1",
                              "MountResources started", "InitGUI started", "main window started", "CampaignManager started",
                              "GetInventionsDB started", "GetTrajectoriesDB started", "GetVisualPatchesDB started", "Show main page started",
                              "GamePreloadManager started", "zqStartup exec started", "cursor started",
                              "GameStateInitEngine started in", "evStartup().Send()", "CRC calculation",
                              "Application::Init() started in"}) {
        const std::size_t next = Find(lines, label, at);
        ASSERT_NE(next, std::string::npos) << "after what came before: " << label;
        at = next;
    }
    // The editor's event is recorded too, so its absence from the list shows that the run did not
    // go that way.
    EXPECT_EQ(events.received, (std::vector<int>{EV_BACK_TO_MAIN_MENU, EV_DONE}))
        << "the first tick leaves the start-up once; the shut-down announces itself";
    const Game::VisualPatchesDB* patches = Game::Application::Instance().GetVisualPatchesDB();
    ASSERT_NE(patches, nullptr);
    ASSERT_EQ(patches->Count(), 1) << "the sample's patches";
    EXPECT_EQ(patches->At(0).name, "winter");
}

// Sends the engine's "scene load begins" (13041) on the first frame of the game.
class LoadBegins : public eEventable {
public:
    LoadBegins() { SetHandler(EV_TICK, true); }
    ~LoadBegins() override { SetHandler(EV_TICK, false); }
    void HandleEvent(const eEvent&) override {
        // Ticks go on after the first, and the load must be announced only once.
        if (sent) return;
        sent = true;
        eEvent(13041).Send();
    }
    bool sent = false;
};

TEST_F(AppRunTest, TheSceneLoadingDetectorHearsLoadsOnceTheEntryRunsAndTheSkeletonFlagIsNotStored) {
    const int flag = xEntity::xFlags::dont_store_skeleton_state;
    // Cleared first, so that the option found after the run can only have been set during it.
    xEntity::xFlags::SetOptions(flag, 0);
    LoadBegins load;
    const std::vector<std::string> lines = Run("tarvane");
    EXPECT_TRUE(load.sent);
    EXPECT_NE(Find(lines, "Cache: currentCount=0 totalCount=0 isCacheInProgress=0"), std::string::npos)
        << "the detector made by the entry reports the file cache at the load's start";
    EXPECT_NE(Find(lines, "PatchZorDontStoreFlag started"), std::string::npos);
    EXPECT_EQ(xEntity::xFlags::Options(flag), xEntity::xFlags::OPTION_DONT_STORE);
}

// The entry's load detector outlives the run, the interface does not: a level loaded after the
// run (as the tests and tools do) has no loading screen to show and loads without an assertion.
TEST_F(AppRunTest, ALevelLoadedAfterTheRunLoadsWithoutALoadingScreen) {
    Run("tarvane");
    // Made after the run, so it holds only the boxes that mounting and loading bring up.
    TestSupport::BoxCapture boxes;
    ASSERT_TRUE(EngineControlTest::MountSample());
    EXPECT_TRUE(Host::LoadLevel("single_missions/sample"));
    // The message is built only when the check fails, that is, when there is a first box to read.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes().front().text;
    Host::CloseLevel();
}

TEST_F(AppRunTest, TheEditorSwitchInAnyCaseOpensTheEditorAndNoPreloadWithoutHeavyOperations) {
    // Set before the run, because the start-up decides then whether to make the preload manager;
    // the ordinary run above does log it.
    Game::SetHeavyOperationAllowed(false);
    TestSupport::EventRecorder events{EV_BACK_TO_MAIN_MENU, EV_EDITOR};
    const std::vector<std::string> lines = Run("tarvane -EDITOR");
    EXPECT_EQ(events.received, (std::vector<int>{EV_EDITOR}));
    EXPECT_EQ(Find(lines, "GamePreloadManager started"), std::string::npos);
    EXPECT_NE(Find(lines, "GameStateInitEngine started in"), std::string::npos);
}

// The multiplayer library's error reports (7100042) over the running game: shown in the system
// message box, unless one of the login windows, which show them themselves, is on top.
class ErrorReportProbe : public eEventable {
public:
    ErrorReportProbe() { SetHandler(EV_TICK, true); }
    ~ErrorReportProbe() override { SetHandler(EV_TICK, false); }
    void HandleEvent(const eEvent&) override {
        // Quit need not stop the very next tick, and a second pass would add more entries than the
        // three expected.
        if (done) return;
        done = true;
        GUI::Application& gui = GUI::Application::Instance();
        // Three passes: each login window in turn on top, then null for no login window at all.
        for (GUI::LogicWindow* top : std::initializer_list<GUI::LogicWindow*>{
                 Game::Ui::ClientLoginWindow::Instance(), Game::Ui::ServerLoginWindow::Instance(), nullptr}) {
            if (top) top->Open(2, 0);
            // Read before the report is sent, since the message box would itself become the top
            // window.
            topNames.push_back(gui.GetTopWindowName());
            eEvent(7100042, std::make_unique<Game::StringEventData>("#uiServerDisconnect")).Send();
            // The report is handled within Send, so the box can be looked for at once.
            GUI::LogicWindow* box = gui.FindOpenWindow("SYSTEM_MSG");
            boxShown.push_back(box != nullptr);
            // Closed before the next pass, or a box left open would be found again and count as
            // shown there.
            if (box) box->Close();
            if (top) top->Close();
        }
        Game::Application::Instance().Quit();
    }
    bool done = false;
    std::vector<std::string> topNames;
    std::vector<bool> boxShown;
};

TEST_F(AppRunTest, AnErrorReportIsShownUnlessALoginWindowIsOnTop) {
    // The probe quits the application itself, so App_Run is called directly, without the frame
    // count that Run adds.
    xApp::SetCommandLine("tarvane");
    ErrorReportProbe probe;
    App_Run(nullptr);
    // Asserted because the names are indexed below; it also shows that the probe ran its three
    // passes.
    ASSERT_EQ(probe.topNames.size(), 3u);
    EXPECT_EQ(probe.topNames[0], "LOGIN_POPUP");
    EXPECT_EQ(probe.topNames[1], "SERVER_NAME_POPUP");
    // No box over either login window, one box when neither is open.
    EXPECT_EQ(probe.boxShown, (std::vector<bool>{false, false, true}));
}

// The preloads on a ready scene (the scene's own "game_preload_manager"): none in single play,
// every registered one in order in a multiplayer game.
std::vector<std::string> ran;

class RecordingPreload : public Game::GamePreloadAction {
public:
    // The factory makes the action and the test never holds it, so the call is noted in a list
    // outside the object.
    void Do() override { ran.push_back(Name()); }
    const char* Name() const override { return "zzRecordingPreload"; }
};

TEST_F(AppRunTest, AReadySceneRunsThePreloadsInOrderOnlyInAMultiplayerGame) {
    Game::RegisterGamePreloadAction("zzRecordingPreload", [] { return std::unique_ptr<Game::GamePreloadAction>(new RecordingPreload); });
    std::vector<std::string> names;
    for (const Game::GamePreloadEntry& entry : Game::GamePreloadActions()) names.push_back(entry.name);
    // The test's own action was registered last and so stands last.
    EXPECT_EQ(names, (std::vector<std::string>{"MagicFXs", "PreloadBuildingsPlus", "PreloadHeroes", "PreloadFakeFlags",
                                               "PreloadFxEntities", "zzRecordingPreload"}))
        << "the magic's registration comes before the application's";
    ASSERT_TRUE(EngineControlTest::MountSample());
    ASSERT_TRUE(Host::LoadLevel("single_missions/sample"));
    ASSERT_NE(Game::GamePreloadManager::Get(), nullptr) << "every scene has its preload manager";
    ran.clear();
    // With no multiplayer game begun, the ready scene must leave the list empty.
    eEvent(13061).Send();
    EXPECT_TRUE(ran.empty()) << "single play preloads nothing";
    Game::Multiplayer::Init("p", eCRC(), "", "", "1.0", nullptr);
    eEvent(13061).Send();
    // Only the test's action writes to the list, so one name is expected although six actions are
    // registered.
    EXPECT_EQ(ran, (std::vector<std::string>{"zzRecordingPreload"}));
    Game::SetHeavyOperationAllowed(false);
    eEvent(13061).Send();
    // The list is not cleared after the multiplayer pass: its one entry is the earlier one, and a
    // further preload would make it 2.
    EXPECT_EQ(ran.size(), 1u) << "no preloading without heavy operations";
    // The fixture's tear-down does not end the multiplayer game, so it is ended here, before the
    // level closes.
    Game::Multiplayer::Done();
    Host::CloseLevel();
}

}  // namespace
