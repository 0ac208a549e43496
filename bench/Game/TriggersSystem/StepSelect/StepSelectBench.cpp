// The step selection over 1,000, 5,000 and 20,000 units of two kingdoms, with a console capture
// alive or not (second argument 1 or 0): "kingdom" gathering then "amount" cutting to 100, and
// "amount" gathering everything then "kingdom" filtering, which writes one console line per unit.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "Game/TriggersSystem/StepSelect/SelectionGathererAmount.h"
#include "Game/TriggersSystem/StepSelect/SelectionGathererKingdom.h"
#include "Game/TriggersSystem/StepSelect/eASE_StepSelect.h"
#include "bench/Game/TriggersSystem/TermsBenchWorld.h"
#include "engine/core/ConsoleCapture.h"

namespace {

using Game::TriggerSystem::eASE_StepSelect;

// Builds a selection of two gatherers. The order in which they are created is the whole difference
// between the two benchmarks.
std::unique_ptr<eASE_StepSelect> Engine(bool kingdomFirst) {
    auto engine = std::make_unique<eASE_StepSelect>();
    auto addKingdom = [&] {
        // The cast is unchecked, so the name and the class must be changed together; the same goes
        // for "amount" below.
        static_cast<Game::TriggerSystem::SelectionGathererKingdom*>(engine->Gatherers().CreateItemByName("kingdom"))->Value() = eTag("k1");
    };
    auto addAmount = [&](int amount) {
        static_cast<Game::TriggerSystem::SelectionGathererAmount*>(engine->Gatherers().CreateItemByName("amount"))->Value() = amount;
    };
    if (kingdomFirst) {
        addKingdom();
        addAmount(100);
    } else {
        // Here -1 stands for no limit, so every unit reaches the kingdom filter.
        addAmount(-1);
        addKingdom();
    }
    return engine;
}

void Run(benchmark::State& state, bool kingdomFirst) {
    const int units = static_cast<int>(state.range(0));
    // A hall needs a remainder equal to units, and i stops one short of it: with 1,000 units the
    // last i is 999. Owners alternate, so k1 holds 500 of them.
    TermsBench::MakeWorld(units, units + 1);  // no hall among them
    const std::unique_ptr<eASE_StepSelect> engine = Engine(kingdomFirst);
    std::optional<xConsole::eCapture> capture;
    // The capture stays alive until the function returns, or is never made when the argument is 0.
    if (state.range(1)) capture.emplace();
    std::size_t selected = 0;
    for (auto _ : state) {
        std::vector<xEntity::eEntity*> result;
        engine->Select(result, nullptr);
        selected = result.size();
        // Emptied on every pass, inside the timing, so the captured lines do not grow with the
        // number of passes.
        if (capture) capture->Clear();
        benchmark::DoNotOptimize(selected);
    }
    state.counters["selected"] = static_cast<double>(selected);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}

void BM_StepSelectKingdomThenAmount(benchmark::State& state) { Run(state, true); }
void BM_StepSelectAmountThenKingdom(benchmark::State& state) { Run(state, false); }

// Three sizes with and without a capture make six runs for each order.
BENCHMARK(BM_StepSelectKingdomThenAmount)->ArgsProduct({{1000, 5000, 20000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepSelectAmountThenKingdom)->ArgsProduct({{1000, 5000, 20000}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
