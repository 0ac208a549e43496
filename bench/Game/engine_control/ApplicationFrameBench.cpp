// 10,000 headless frames of the sample level on the application's fixed 16 ms clock: frames per
// second and the share of the time spent in the quant (the game's advance) against the whole frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "Game/engine_control/Application.h"
#include "Game/engine_control/GameStateTree.h"
#include "engine/io/Repository.h"
#include "engine/render/DrawLog.h"
#include "host/LevelRun.h"
#include "host/Register.h"
#include "bench/SampleData.h"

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

void BM_SampleLevelFrames(benchmark::State& state) {
    static const bool registered = [] {
        Host::Register();
        // The level is loaded here, without the game's start-up.
        GameStates::EnableStartupState(false);
        return true;
    }();
    (void)registered;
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

}  // namespace
