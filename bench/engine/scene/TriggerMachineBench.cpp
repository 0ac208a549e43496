// The trigger machine: one quant over 100, 1,000 and 5,000 triggers whose conditions are three
// terms each (two true, one false, so every condition is evaluated whole every quant), in
// microseconds per quant; and the store and load of a script instance with 1,000 threads waiting
// on "{delay T}", as scale curves.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/QuantClock.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Triggers.h"
#include "engine/script/Collection.h"
#include "engine/script/Instance.h"
#include "engine/script/RegisterScript.h"
#include "tests/engine/scene/TriggerTestItems.h"

namespace {

// Builds the mission text for triggers t0, t1 and so on, each with one condition and one command.
std::string Mission(int triggers) {
    std::string text;
    for (int i = 0; i < triggers; ++i) {
        text += "{trigger \"t" + std::to_string(i) + "\" {condition";
        // Terms 0 and 1 get value 1 and term 2 gets 0. With the false term last, a left-to-right
        // "and" cannot stop before it has evaluated all three.
        for (int term = 0; term < 3; ++term)
            text += " {\"t" + std::to_string(term) + "\" {type \"T term\"} {properties {value " + (term == 2 ? "0" : "1") + "}}}";
        // The first brace closes the condition; of the last four, the final one closes the
        // trigger.
        text += "} {commands {\"fire\" {type \"T fire\"}}}}\n";
    }
    return text;
}

void BM_TriggerMachineQuant(benchmark::State& state) {
    xScript::RegisterScript();
    // The mission text names the types "T term" and "T fire", so they are registered before it is
    // loaded.
    TriggerTest::RegisterTestItems();
    xHelper::eTriggers triggers;
    auto reader = xIo::xSdl::eReader::FromText(Mission(static_cast<int>(state.range(0))), "bench.mi");
    triggers.LoadFrom(reader, xScene::PLACE_MISSION);
    // Compiled ahead of the loop, so that the timing holds only the Quant calls.
    for (int i = 0; i < triggers.Count(); ++i) triggers.Trigger(i)->Compile();
    for (auto _ : state) {
        for (int i = 0; i < triggers.Count(); ++i) triggers.Trigger(i)->Quant();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TriggerMachineQuant)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_WaitingStacksStoreLoad(benchmark::State& state) {
    xScript::RegisterScript();
    eQuantImpl::Reset();
    const int count = static_cast<int>(state.range(0));
    xScript::eCollection code(xScript::StaticBase());
    xScript::eInstance instance(xScript::StaticBase(), &code);
    for (int i = 0; i < count; ++i) {
        auto stack = xScript::eStack::Create(&instance);
        // Each thread gets its own delay, 10 to 1009 for a count of 1000, so the code texts all
        // differ.
        stack->SetCode(code.Compile("{delay " + std::to_string(10 + i) + "}{expr}"));
        instance.Execute(std::move(stack), false, nullptr);
    }
    // Shares the code collection with the stored instance and is loaded anew in every iteration.
    xScript::eInstance restored(xScript::StaticBase(), &code);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& w) { instance.Store(w); });
        auto reader = xIo::xSdl::eReader::FromText(text, "state.sav");
        restored.Load(reader);
        bytes = text.size();
    }
    // Checked after many loads into the same instance: it passes only if a load replaces the
    // earlier threads. Were they added, two loads of 1000 would leave 2000.
    if (restored.Threads() != count) state.SkipWithError("threads lost");
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(count);
}
BENCHMARK(BM_WaitingStacksStoreLoad)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
