// The mission commands: compiling items into script text and loading that text into atoms (time
// per item), and one day change heard by 100 to 10,000 script stacks waiting on day counters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/TriggersSystem/Commands/System/SC_ChangePlayerGold.h"
#include "Game/TriggersSystem/Commands/System/SC_DaysDelay.h"
#include "Game/TriggersSystem/Commands/System/SC_LoseMission.h"
#include "Game/TriggersSystem/Commands/System/SC_WinMission.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "engine/core/Event.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/ScriptCompiler.h"
#include "engine/script/Base.h"
#include "engine/script/Collection.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"
#include "engine/script/Stack.h"

namespace {

using namespace Game::TriggerSystem;

// PerItem divides by this number, so it must stay the count that MakeItems really builds.
constexpr int ITEMS = 1000;

void Register() {
    xScript::RegisterScript();
    Game::RegisterTriggersSystem();
}

// 1,000 items of the five kinds in turn.
std::vector<std::unique_ptr<xHelper::eScriptCommand>> MakeItems() {
    std::vector<std::unique_ptr<xHelper::eScriptCommand>> items;
    for (int i = 0; i < ITEMS; ++i) {
        // The remainder picks the kind, which gives 200 items of each of the five.
        switch (i % 5) {
            case 0: {
                auto win = std::make_unique<SC_WinMission>();
                win->Kingdoms() = "k1 k2";
                items.push_back(std::move(win));
                break;
            }
            case 1: items.push_back(std::make_unique<SC_LoseMission>()); break;
            case 2:
            case 3: {
                // Both branches must fit one pointer type, so this compiles only because one of
                // the two classes converts to the other as a base. The setters below then serve
                // both kinds.
                auto gold = i % 5 == 2 ? std::make_unique<SC_ChangePlayerGold>() : std::make_unique<SC_ChangePlayerGold2>();
                gold->Kingdom() = "k1";
                // The amount is the item's index (2, 3, 7, 8 and so on up to 998), so the texts of
                // the gold items differ.
                gold->Gold() = i;
                items.push_back(std::move(gold));
                break;
            }
            default: {
                auto delay = std::make_unique<SC_DaysDelay>();
                delay->Days() = 2.0f;
                items.push_back(std::move(delay));
                break;
            }
        }
    }
    return items;
}

std::string CompileAll(const std::vector<std::unique_ptr<xHelper::eScriptCommand>>& items) {
    xHelper::eCompiler compiler;
    // All items write into one compiler in list order, so the result is a single script text
    // holding the whole list.
    for (const auto& item : items) item->Store(compiler);
    return compiler.Text();
}

// Call it after the timed loop, when iterations() gives the number of passes done.
void PerItem(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * ITEMS);
    // The rate is 0.001 per pass over the time of a pass, then inverted. A pass of 2 ms gives
    // 0.001 / 0.002 = 0.5, inverted 2, which reads as 2 microseconds an item.
    state.counters["us_per_item"] =
        benchmark::Counter(static_cast<double>(ITEMS) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Items into script text.
void BM_CompileItems(benchmark::State& state) {
    Register();
    const auto items = MakeItems();
    for (auto _ : state) benchmark::DoNotOptimize(CompileAll(items));
    PerItem(state);
}
BENCHMARK(BM_CompileItems);

// Items into script text, and that text into atoms as the script machine loads it.
void BM_CompileAndLoadItems(benchmark::State& state) {
    Register();
    const auto items = MakeItems();
    for (auto _ : state) {
        // A new collection each pass keeps earlier atoms from piling up. Making and destroying it
        // is part of the measured time, and so is compiling the items again.
        xScript::eCollection collection(xScript::StaticBase(), true);
        collection.Compile(CompileAll(items), "bench");
        benchmark::DoNotOptimize(collection.Count());
    }
    PerItem(state);
}
BENCHMARK(BM_CompileAndLoadItems);

// One new day with N stacks waiting on day counters (each stack its own).
void BM_DayChangeWithWaitingStacks(benchmark::State& state) {
    Register();
    auto reader = xIo::xSdl::eReader::FromText("{sc_delay_days 1000000.0}", "bench");
    // One atom serves every stack through a raw pointer. It is declared before the stacks, so it
    // is destroyed after them.
    const std::unique_ptr<xScript::eAtom> delay = xScript::LoadCall(reader, xScript::StaticBase());
    std::vector<std::unique_ptr<xScript::eStack>> stacks;
    for (int64_t i = 0; i < state.range(0); ++i) {
        stacks.push_back(std::make_unique<xScript::eStack>());
        stacks.back()->SetCode(delay.get());
        // One step before the timing runs the delay, so the stacks are already waiting when the
        // first event is sent.
        stacks.back()->Step();
    }
    // Only the sending is timed; the stacks are not stepped again here.
    for (auto _ : state) eEvent(7000178).Send();
    // Gives the number of stacks to the linear fit asked for at registration, which needs the
    // several sizes to work with.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DayChangeWithWaitingStacks)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace
