// The editor's list of unit types: every definition of the repository is looked at and the ones in
// folders holding "/entity/units/" are listed. The repository holds 100, 1,000 or 10,000
// definitions, half of them units; one iteration is one list. Items per second is definitions
// looked at per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game/Utility/BrowseLists.h"
#include "engine/entity/Definitions.h"
#include "engine/io/Repository.h"

namespace {

void BM_GetRawUnits(benchmark::State& state) {
    const int definitions = static_cast<int>(state.range(0));
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("tarvane-bench-units-" + std::to_string(definitions));
    std::filesystem::remove_all(root);
    for (int i = 0; i < definitions; ++i) {
        const std::filesystem::path folder = root / (i % 2 ? "entity/units/group" + std::to_string(i % 20) : "buildings/guilds/b" + std::to_string(i));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / ("type_" + std::to_string(i) + ".def")) << "{skeleton {bone \"root\"}}\n";
    }
    xIo::xRepository::Reset();
    xIo::xRepository::Mount(root.string(), "/");
    for (auto _ : state) {
        xDda::eBrowseItems items;
        Utility::GetRawUnits(items, nullptr, xDda::GIR_SHOW);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * definitions);
    state.SetComplexityN(definitions);
    xIo::xRepository::Reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_GetRawUnits)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
