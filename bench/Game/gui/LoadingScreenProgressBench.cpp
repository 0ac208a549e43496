// The loading screen under a flood of progress events: 10,000 events that arrive within one
// refresh period (each returns at the throttle) against single refreshes (batch, interface tick,
// frame). The ratio of the two shows what the throttle saves.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "Game/gui/interface/windows/LoadingScreenWindow.h"
#include "engine/platform/Clock.h"

namespace {

uint64_t g_now = 1'000'000'000ull;

void BM_ProgressEventsWithinOnePeriod(benchmark::State& state) {
    xPlatform::SetClockSource([] { return g_now; });
    Game::Ui::LoadingScreenWindow window;
    const std::string item = "#uiLoadMap";
    for (auto _ : state) {
        g_now += 61'000'000ull;  // one refresh, then 9,999 events inside its period
        for (int i = 0; i < 10000; ++i) window.Progress(&item);
    }
    state.counters["refreshes"] = window.Refreshes();
    xPlatform::SetClockSource({});
}
BENCHMARK(BM_ProgressEventsWithinOnePeriod);

void BM_OneRefresh(benchmark::State& state) {
    xPlatform::SetClockSource([] { return g_now; });
    Game::Ui::LoadingScreenWindow window;
    const std::string item = "#uiLoadMap";
    for (auto _ : state) {
        g_now += 61'000'000ull;
        window.Progress(&item);
    }
    xPlatform::SetClockSource({});
}
BENCHMARK(BM_OneRefresh);

}  // namespace
