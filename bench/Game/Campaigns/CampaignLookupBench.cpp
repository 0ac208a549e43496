#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CharPool.h"

// Interning a text that is already pooled scans the pool and allocates nothing; the worst case is
// a full pool whose last text is the one asked for.
static void BM_InternFoundInFullPool(benchmark::State& state) {
    StdLib::CharPool pool;
    int i = 0;
    while (pool.GetPoolSize() < StdLib::CharPool::kCapacity - 16) pool.Add("level_" + std::to_string(i++));
    const std::string last = "level_" + std::to_string(i - 1);
    for (auto _ : state) benchmark::DoNotOptimize(pool.Intern(last));
}
BENCHMARK(BM_InternFoundInFullPool);

// The lookup that every extra-condition check and every profile entry makes.
static void BM_FindLevelByText(benchmark::State& state) {
    auto campaign = std::make_unique<Campaigns::Campaign>();
    for (int i = 0; i < Campaigns::kMaxLevels; ++i) {
        Campaigns::Level level;
        level.levelName = campaign->charPool.Intern("mission_" + std::to_string(i));
        campaign->AddLevel(level);
    }
    const std::string name = "mission_" + std::to_string(Campaigns::kMaxLevels - 1);
    for (auto _ : state) benchmark::DoNotOptimize(campaign->FindLevel(std::string_view(name)));
}
BENCHMARK(BM_FindLevelByText);
