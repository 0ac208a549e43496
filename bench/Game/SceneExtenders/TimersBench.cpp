// One scene quant over 10,000 registered game-time timers, a part of them due.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/SceneExtenders/OnTimerWork.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/SceneExtenders/TimerSealed.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

class Perk : public Utility::OnTimerWork {
public:
    // One object serves all 10,000 timers, so the count is their sum.
    void OnTimer(std::uintptr_t) override { ++fired; }
    long fired = 0;
};

void BM_TimersQuant(benchmark::State& state) {
    constexpr int kTimers = 10000;
    eQuantImpl::Reset();
    xScene::Close();
    // The registry outlives a single benchmark, so registrations left by an earlier one are
    // dropped first.
    xScene::eExtender::ResetRegistry();
    Game::RegisterSceneExtenders();
    auto* scene = new xScene::eScene(true);
    scene->GameMode(true);
    Perk perk;
    std::vector<std::unique_ptr<Utility::TimerSealed>> timers;
    timers.reserve(kTimers);
    for (int i = 0; i < kTimers; ++i) {
        timers.push_back(std::make_unique<Utility::TimerSealed>());
        // Times run from 0.1 s (i = 0) to 1.09 s (i = 99), then repeat: 100 timers share each,
        // spread over many 16 ms quants.
        perk.StartTimer(0.1f + 0.01f * static_cast<float>(i % 100), timers.back().get());
    }
    for (auto _ : state) scene->Quant(16);
    // A total over the run, so it grows with the iteration count.
    state.counters["fired"] = static_cast<double>(perk.fired);
    // Destroyed here, before the scene closes; left to the function's end, they would outlive it.
    timers.clear();
    xScene::Close();
    xScene::eExtender::ResetRegistry();
    eQuantImpl::Reset();
}
BENCHMARK(BM_TimersQuant);

}  // namespace
