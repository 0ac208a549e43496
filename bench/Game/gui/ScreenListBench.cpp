// Reading a loading-screen list of 10, 100 and 1,000 lines (settings, comments and pictures that
// are not in the repository, so every picture line costs its lookup and its warning): the curve
// over the sizes shows whether reading stays linear in the lines.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/gui/interface/windows/utils/loadingScreens.h"

namespace {

std::string ListOf(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 4) {
            case 0: text += "; a comment line\n"; break;
            case 1: text += "@slideshow 5\n"; break;
            case 2: text += "@!shuffle\n"; break;
            default: text += "picture" + std::to_string(i) + ".dds ; not there\n"; break;
        }
    }
    return text;
}

void BM_ScreenListParse(benchmark::State& state) {
    const std::string text = ListOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Game::Ui::ScreenList list;
        list.ParseText(text, "bench.pls");
        benchmark::DoNotOptimize(list.pictures.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScreenListParse)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

}  // namespace
