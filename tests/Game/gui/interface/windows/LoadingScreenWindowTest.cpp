// The loading screen over the sample's interface: progress refreshes held to one per 0.06 s of the
// tick clock, the texts of a saved game, the start prompt with its pause and "StartGameProcess", a
// starting cut scene, and a scene that is no mission closing the screen itself.
#include "Game/gui/interface/windows/LoadingScreenWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Game/gui/interface/windows/FrontEndOptionsFixture.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "engine/core/Event.h"
#include "engine/platform/Clock.h"
#include "engine/scene/IOProgress.h"
#include "engine/scene/Manager.h"
#include "engine/scene/QuantControl.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"

namespace {

using Game::Ui::LoadingScreenWindow;

// Plays the engine's part in a load: a test installs a scene manager, sends the load events by
// hand and reads the screen's controls. Time comes from "nowNs" and stands still until AdvanceMs
// moves it, so the limit on refreshes can be counted exactly. The mission and state names given to
// the manager decide the load mode, and with it whether the end of the load brings a start prompt
// or closes the screen.
class LoadingScreenWindowTest : public FrontEndTest::FrontEndOptions {
protected:
    void SetUp() override {
        FrontEndOptions::SetUp();
        xScene::RegisterScene();
        xScene::Close();
        new xScene::eScene(true);
        // The lambda reads a member of this fixture, so TearDown has to take it out of the clock
        // before the object is gone.
        xPlatform::SetClockSource([this] { return nowNs; });
    }
    void TearDown() override {
        xScene::WorkingManager = previousManager;
        xPlatform::SetClockSource({});
        FrontEndOptions::TearDown();
    }
    // Loading as the engine does: a working manager on the file.
    void Loading(const std::string& mission, const std::string& state = {}) {
        manager = std::make_unique<xScene::eManager>(1);
        manager->Prepare(xScene::eLocation("single_missions/sample"));
        // Both names are set before the window is shown, as they pick the mode: a ".mi" file alone
        // gives LOAD_MISSION, the same file with a state gives LOAD_SAVE, and a ".map" file gives
        // LOAD_OTHER.
        manager->MissionName(mission);
        manager->StateName(state);
        previousManager = xScene::WorkingManager;
        xScene::WorkingManager = manager.get();
        Window().ShowForLoading();
    }
    static LoadingScreenWindow& Window() { return *LoadingScreenWindow::Instance(); }
    static std::string Text(const char* control) {
        return Property("LOADING_SCR", control, "caption").GetString();
    }
    static bool Paused() { return xScene::eQuantControl::Get()->Paused(); }
    // Takes milliseconds and adds nanoseconds: 10 ms adds 10,000,000.
    void AdvanceMs(uint64_t ms) { nowNs += ms * 1000000ull; }

    uint64_t nowNs = 5'000'000'000ull;
    std::unique_ptr<xScene::eManager> manager;
    xScene::eManager* previousManager = nullptr;
};

TEST_F(LoadingScreenWindowTest, TenThousandProgressEventsInTwoSecondsDrawAboutThirtyThreeFrames) {
    Loading("/map/single_missions/sample/sample.mi");
    ASSERT_TRUE(IsOpen("LOADING_SCR"));
    // Opening the screen may have counted refreshes already, so only the difference is judged.
    const int before = Window().Refreshes();
    for (int i = 0; i < 10000; ++i) {
        // True for i = 0, 50, up to 9950, which is 200 steps of 10 ms. The 50 events between two
        // steps share one time, so at most one of them may draw.
        if (i % 50 == 0) AdvanceMs(10);  // 2 s in all
        eEvent(LoadingScreenWindow::EV_LOAD_PROGRESS, new xScene::eProgressEventData("#uiLoadMap", 0.5f)).Send();
    }
    const int frames = Window().Refreshes() - before;
    // The bounds follow from 2000 ms in 10 ms steps: a frame each 60 ms gives 33, or 34 with one
    // at the very start, and if exactly 60 ms is not yet enough, a frame each 70 ms gives 28.
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 34);
}

TEST_F(LoadingScreenWindowTest, ASavedGameShowsNoTitleOrBriefing) {
    Loading("/map/single_missions/sample/sample.mi", "@/saves/first/mission.sav");
    EXPECT_EQ(Window().LoadMode(), LoadingScreenWindow::LOAD_SAVE);
    EXPECT_EQ(Text("briefing_title"), "");
    EXPECT_EQ(Text("mission_description"), "");
    EXPECT_FALSE(Property("LOADING_SCR", "PANEL_texts", "visible").GetBool());
}

TEST_F(LoadingScreenWindowTest, TheStartPromptPausesAndStartGameProcessOpensTheGameWindow) {
    Loading("/map/single_missions/sample/sample.mi");
    EXPECT_EQ(Window().LoadMode(), LoadingScreenWindow::LOAD_MISSION);
    // 100 ms is longer than the 60 ms between refreshes, so the finish event does not fall within
    // the hold of an earlier refresh.
    AdvanceMs(100);
    eEvent(LoadingScreenWindow::EV_LOAD_FINISHED).Send();
    EXPECT_TRUE(Property("LOADING_SCR", "but_start", "visible").GetBool()) << "the start prompt shows";
    // The pause comes with the start of play, after the prompt is up, and lasts until
    // StartGameProcess closes the screen.
    eEvent(LoadingScreenWindow::EV_PLAY_STARTED).Send();
    EXPECT_TRUE(Paused());
    Run("StartGameProcess");
    EXPECT_FALSE(IsOpen("LOADING_SCR"));
    EXPECT_TRUE(IsOpen("GAME_WINDOW"));
    EXPECT_FALSE(Paused());
    // The mode returns to LOAD_OTHER, so nothing of this mission is left for the next load.
    EXPECT_EQ(Window().LoadMode(), LoadingScreenWindow::LOAD_OTHER);
}

TEST_F(LoadingScreenWindowTest, AStartingCutSceneStartsAtOnceAndAnotherSceneClosesTheScreen) {
    Loading("/map/single_missions/sample/cutscene.mi");
    // Neither a finish event nor StartGameProcess is sent: the cut scene event alone has to swap
    // the screen for the game window.
    eEvent(LoadingScreenWindow::EV_CUT_SCENE_STARTS).Send();
    EXPECT_FALSE(IsOpen("LOADING_SCR"));
    EXPECT_TRUE(IsOpen("GAME_WINDOW"));

    // A scene that is no mission (the editor's, an empty one): closed when the load finishes.
    Loading("/map/single_missions/sample/level.map");
    ASSERT_TRUE(IsOpen("LOADING_SCR"));
    EXPECT_EQ(Window().LoadMode(), LoadingScreenWindow::LOAD_OTHER);
    // For a mission this same event brings up the prompt and leaves the screen open; here it
    // closes it.
    eEvent(LoadingScreenWindow::EV_LOAD_FINISHED).Send();
    EXPECT_FALSE(IsOpen("LOADING_SCR"));
}

TEST_F(LoadingScreenWindowTest, TheDetectorOpensTheScreenAndLogsACompleteCacheOnly) {
    // Created before the event is sent, since it is the detector that has to react; ShowForLoading
    // is not called in this test.
    Game::Ui::eDefaultSceneIODetector detector;
    manager = std::make_unique<xScene::eManager>(1);
    manager->MissionName("/map/single_missions/sample/sample.mi");
    previousManager = xScene::WorkingManager;
    xScene::WorkingManager = manager.get();
    eEvent(Game::Ui::eDefaultSceneIODetector::EV_LOAD_BEGINS).Send();
    EXPECT_TRUE(IsOpen("LOADING_SCR"));
    bool status = false, caching = false;
    // The whole log is scanned, as one line has to be present and the other absent. With a total
    // of 0 and no caching in progress, the status line is expected and "Caching files" is not.
    for (const std::string& line : LogMessages()) {
        status |= line.find("Cache: currentCount=0 totalCount=0 isCacheInProgress=0") != std::string::npos;
        caching |= line.find("Caching files") != std::string::npos;
    }
    EXPECT_TRUE(status);
    EXPECT_FALSE(caching);
}

}  // namespace
