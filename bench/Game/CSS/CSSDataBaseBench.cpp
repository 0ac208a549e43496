// The cut-scene data base's rebuild (each time the game mode is set): the repository's definitions
// listed, those under "/entity/css/" kept and sorted. BM_CSSDataBaseRebuild runs over 10, 100 and
// 1,000 definitions, half of them cut scenes, written to a temporary folder mounted as the
// repository; items per second is definitions per second, and the complexity fit gives the scale
// curve.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Game/CSS/CSSDataBase.h"
#include "engine/io/Repository.h"

namespace {

void BM_CSSDataBaseRebuild(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto folder = std::filesystem::temp_directory_path() /
                        ("tarvane-css-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
    std::filesystem::create_directories(folder / "entity" / "css");
    std::filesystem::create_directories(folder / "entity" / "units");
    for (int i = 0; i < count; ++i) {
        const char* sub = i % 2 == 0 ? "css" : "units";
        std::ofstream(folder / "entity" / sub / ("type_" + std::to_string(count - i) + ".def")) << "{radius 0.5}\n";
    }
    xIo::xRepository::Reset();
    xIo::xRepository::Mount(folder.string(), "/");
    Game::CSSDataBase base;
    for (auto _ : state) {
        base.Rebuild();
        benchmark::DoNotOptimize(base.Names().data());
    }
    if (base.Names().size() != static_cast<size_t>((count + 1) / 2)) state.SkipWithError("wrong number of cut scenes");
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
    xIo::xRepository::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_CSSDataBaseRebuild)->Arg(10)->Arg(100)->Arg(1000)->Complexity();
