/*
 * Measures sending one event to 10, 100 or 1000 receivers that have each switched on a handler for
 * its id. Every receiver only raises a counter, so the time is mostly dispatch.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Eventable.h"

namespace {
class Counter : public eEventable {
public:
    void HandleEvent(const eEvent&) override { ++count; }
    long count = 0;
};

void EventSend(benchmark::State& state) {
    constexpr int kId = 7000063;
    // Held by pointer so that the receivers keep their addresses while the vector grows.
    std::vector<std::unique_ptr<Counter>> receivers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        receivers.push_back(std::make_unique<Counter>());
        receivers.back()->SetHandler(kId, true);
    }
    for (auto _ : state) eEvent(kId).Send();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(receivers.front()->count);
}
}  // namespace

BENCHMARK(EventSend)->Arg(10)->Arg(100)->Arg(1000);
