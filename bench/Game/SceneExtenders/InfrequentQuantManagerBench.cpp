// The infrequent-update manager at the size of a busy mission: 5,000 subscribers over 20 periods,
// a tenth of them leaving and joining again every second of game time. One iteration is one
// 16 ms game quant with its share of the churn.
#include <benchmark/benchmark.h>

#include <vector>

#include "Game/SceneExtenders/InfrequentQuantManager.h"
#include "Game/SceneExtenders/InfrequentQuantSubscriber.h"
#include "engine/core/Event.h"
#include "engine/core/QuantClock.h"
#include "engine/scene/SceneEvents.h"

namespace {

class Sensor : public Game::InfrequentQuantSubscriber {
public:
    void OnInfrequentQuant() override { ++updates; }
    long updates = 0;
};

void BM_InfrequentQuantManagerQuant(benchmark::State& state) {
    constexpr int kSubscribers = 5000;
    constexpr int kPeriods = 20;
    constexpr uint32_t kQuantMs = 16;
    // 10 % per second of game time: 500 per 1000 ms, so 8 per 16 ms quant.
    constexpr int kChurnPerQuant = kSubscribers / 10 * static_cast<int>(kQuantMs) / 1000;

    eQuantImpl::Reset();
    eQuantImpl::current = 1;
    Game::InfrequentQuantManager manager;
    Game::InfrequentQuantManager::SetInstance(&manager);
    std::vector<Sensor> sensors(kSubscribers);
    const auto periodOf = [](int i) { return 0.25f + 0.25f * static_cast<float>(i % kPeriods); };
    for (int i = 0; i < kSubscribers; ++i) manager.Subscribe(&sensors[static_cast<size_t>(i)], periodOf(i), false);

    int next = 0;
    for (auto _ : state) {
        for (int c = 0; c < kChurnPerQuant; ++c, next = (next + 1) % kSubscribers) {
            Sensor& sensor = sensors[static_cast<size_t>(next)];
            manager.Unsubscribe(&sensor);
            manager.Subscribe(&sensor, periodOf(next), false);
        }
        eQuantImpl::Advance(kQuantMs);
        eEvent(xScene::EV_QUANT).Send();
    }
    state.counters["sections"] = manager.SectionsCount();
    for (Sensor& sensor : sensors) manager.Unsubscribe(&sensor);
    Game::InfrequentQuantManager::SetInstance(nullptr);
    eQuantImpl::Reset();
}
BENCHMARK(BM_InfrequentQuantManagerQuant);

}  // namespace
