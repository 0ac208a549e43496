// The question the spawning code asks before it lets a kingdom have a building type: whether the
// mission prohibits it. The kingdom's list holds 10, 100 or 1,000 names; each iteration asks for a
// name at the end of the list, one near its start, and one that is absent but ends like a listed
// name (the whole-name test must look past it). Items per second is questions per second.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/Kingdoms/ProhibitedBuildingsNations.h"

namespace {

void BM_IsBuildingProhibited(benchmark::State& state) {
    const int names = static_cast<int>(state.range(0));
    Game::ProhibitedBuildingsNations lists;
    const Game::KingdomDescriptor kingdom(eTag("k1"));
    lists.AddKingdom(kingdom);
    std::string buildings;
    for (int i = 0; i < names; ++i) buildings += "guild_building_" + std::to_string(i) + " ";
    lists.Find(kingdom)->buildings = buildings;
    const std::string last = "guild_building_" + std::to_string(names - 1);
    const std::string first = "guild_building_1";
    const std::string absent = "building_" + std::to_string(names - 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(lists.IsBuildingProhibited(kingdom, last));
        benchmark::DoNotOptimize(lists.IsBuildingProhibited(kingdom, first));
        benchmark::DoNotOptimize(lists.IsBuildingProhibited(kingdom, absent));
    }
    state.SetItemsProcessed(state.iterations() * 3);
    state.SetComplexityN(names);
}
BENCHMARK(BM_IsBuildingProhibited)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace
