// The game played headless on the application's fixed 16 ms clock, as the host plays it.
// BM_SampleLevelFrames: 10,000 frames of the sample level loaded directly: frames per second and
// the share of the time spent in the quant (the game's advance) against the whole frame.
// BM_TownGameMinute: one game minute of the sample town reached as a player reaches it, with the
// kingdom bot playing the player's kingdom: the multiple of real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/BaseManagers/Platform.h"
#include "GUI/SystemLevel/Interfaces/Interfaces.h"
#include "Game/Utility/HeavyOperation.h"
#include "Game/engine_control/AppRun.h"
#include "Game/engine_control/Application.h"
#include "Game/engine_control/GameStateTree.h"
#include "Game/guiInterfacesImpl/GUI_ZOR_Render.h"
#include "engine/app/DataFolder.h"
#include "engine/app/FrameClock.h"
#include "engine/app/ProcessCommandLine.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/Random.h"
#include "engine/entity/Definitions.h"
#include "engine/io/Repository.h"
#include "engine/render/DrawLog.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvents.h"
#include "engine/script/Console.h"
#include "host/GameReport.h"
#include "host/LevelRun.h"
#include "host/Register.h"
#include "bench/SampleData.h"
// The town's interface reads the sample's compiled localization, which the test fixtures find:
// without the test suite the minute is left out.
#if __has_include("support/TestPaths.h")
#include "support/TestPaths.h"
#define TARVANE_TOWN_MINUTE 1
#endif

namespace {

constexpr int FRAMES = 10000;

class TimedApplication : public Game::Application {
public:
    void Quant(unsigned milliseconds) override {
        const auto start = std::chrono::steady_clock::now();
        Game::Application::Quant(milliseconds);
        quantSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double quantSeconds = 0.0;
};

std::string SampleFolder() {
    if (const char* folder = std::getenv("TARVANE_SAMPLE_DATA")) return folder;
    return Bench::SampleData();
}

// The host's registrations, made once per process (a name registered twice throws). They turn
// the game's start-up on; a benchmark that wants it turns it on for its own run.
void RegisterHostOnce() {
    static const bool registered = [] {
        Host::Register();
        GameStates::EnableStartupState(false);
        return true;
    }();
    (void)registered;
}

void BM_SampleLevelFrames(benchmark::State& state) {
    RegisterHostOnce();
    // The level is loaded here, without the game's start-up.
    xIo::xRepository::Mount(SampleFolder(), "/");
    xRender::eDrawLog::Get().Enable(false);
    for (auto _ : state) {
        TimedApplication app;
        app.SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
        app.Init();
        if (!Host::LoadLevel("single_missions/sample")) {
            state.SkipWithError("the sample level did not load");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < FRAMES; ++frame) app.RunFrame();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["frames_per_second"] = FRAMES / seconds;
        state.counters["quant_share"] = app.quantSeconds / seconds;
        Host::CloseLevel();
        app.Done();
    }
    xIo::xRepository::Reset();
}
BENCHMARK(BM_SampleLevelFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef TARVANE_TOWN_MINUTE
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Drives the application as `tarvane --seed 7 --level single_missions/town --quanta 1 --exec
// "zqKingdomAI 1" --exec "zqSetKingdomGold red 3000" --minutes 1` does: the mission route a player
// takes, one quant, the bot on with gold to spend, then one game minute of frames, timed.
class TownMinuteDriver : public eEventable {
public:
    TownMinuteDriver() : m_route("single_missions/town") {
        SetHandler(EV_APP_INITIALIZED, true);
        SetHandler(xScene::EV_FRAME, true);
    }
    ~TownMinuteDriver() override {
        SetHandler(xScene::EV_FRAME, false);
        SetHandler(EV_APP_INITIALIZED, false);
    }

    void HandleEvent(const eEvent& event) override {
        if (event.Id() == EV_APP_INITIALIZED) {
            // The start-up seeded the generators from the clocks: every run plays the same game.
            xRnd::synced.SetState(7);
            xRnd::std.SetState(7);
            return;
        }
        if (event.Id() != xScene::EV_FRAME || m_done) return;
        const xScene::eScene* scene = xScene::eScene::the;
        if (!m_routed) {
            const Host::MissionRoute::eStep step = m_route.Advance();
            if (step == Host::MissionRoute::eStep::Going) return;
            if (step == Host::MissionRoute::eStep::Failed || !scene) return Finish("the town was not reached");
            m_routed = true;
            m_startQuant = scene->Quants() + 1;
            return;
        }
        if (!scene) return Finish("the town's scene went away");
        if (!m_timing) {
            if (scene->Quants() < m_startQuant) return;
            if (!xConsole::ExecString("zqKingdomAI 1") || !xConsole::ExecString("zqSetKingdomGold red 3000"))
                return Finish("the kingdom bot did not start");
            m_startQuant = scene->Quants();
            m_timing = true;
            m_cpuStart = ThreadSeconds();
            m_wallStart = std::chrono::steady_clock::now();
            return;
        }
        if (scene->Quants() < m_startQuant + Host::kQuantaPerMinute) return;
        cpuSeconds = ThreadSeconds() - m_cpuStart;
        wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wallStart).count();
        quanta = scene->Quants() - m_startQuant;
        Finish("");
    }

    std::string error = "the application stopped before the minute was played";
    double cpuSeconds = 0.0;
    double wallSeconds = 0.0;
    uint64_t quanta = 0;

private:
    static constexpr int EV_APP_INITIALIZED = 7000066;

    void Finish(const char* why) {
        m_done = true;
        error = why;
        Game::Application::Instance().Quit();
    }

    Host::MissionRoute m_route;
    bool m_routed = false;
    bool m_timing = false;
    bool m_done = false;
    uint64_t m_startQuant = 0;
    double m_cpuStart = 0.0;
    std::chrono::steady_clock::time_point m_wallStart;
};

// The application starts afresh for each run, as the host's process would.
void ResetApplication() {
    GameStates::EnableStartupState(false);
    xApp::SetDataFolder({});
    xApp::SetCommandLine(std::string());
    Game::SetHeavyOperationAllowed(true);
    GUI::Application::ResetForTests();
    GUI::Interfaces::ResetForTests();
    GUI::Platform::Reset();
    Game::GUI_ZOR_Render::ResetForTests();
    xRender::screen.Reset();
    xEntity::xRaw::ResetDefinitions();
    xIo::xRepository::Reset();
}

// The time is the thread's processor time of the minute's 3,750 frames (the machine is shared);
// "x_real_time" is the game's 60 seconds over it, "x_real_time_wall" over the wall time.
void BM_TownGameMinute(benchmark::State& state) {
    RegisterHostOnce();
    xRender::eDrawLog::Get().Enable(false);
    for (auto _ : state) {
        GameStates::EnableStartupState(true);
        xApp::SetDataFolder(SampleFolder());
        xIo::xRepository::Mount(TestPaths::SampleLocdata(), "/");
        xApp::SetCommandLine(std::string("tarvane"));
        Game::Application::Instance().SetClock(std::make_unique<xApp::eFixedFrameClock>(16));
        TownMinuteDriver driver;
        App_Run(nullptr);
        Host::CloseLevel();
        ResetApplication();
        if (!driver.error.empty()) {
            state.SkipWithError(driver.error.c_str());
            break;
        }
        state.SetIterationTime(driver.cpuSeconds);
        state.counters["x_real_time"] = 60.0 / driver.cpuSeconds;
        state.counters["x_real_time_wall"] = 60.0 / driver.wallSeconds;
        state.counters["quanta"] = static_cast<double>(driver.quanta);
    }
}
BENCHMARK(BM_TownGameMinute)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
#endif

}  // namespace
