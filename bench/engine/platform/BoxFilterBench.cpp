// The box filter in MB/s of source pixels: the 512 x 512 fog pattern into 256 x 256 (2 x 2
// blocks, what the fog upload does) and 1024 x 1024 into 256 x 256 (4 x 4 blocks).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/platform/BoxFilter.h"

namespace {

void BM_BoxFilter(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const int target = static_cast<int>(state.range(1));
    xPlatform::eImage source{side, side, {}};
    source.pixels.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) source.pixels.push_back(((x / 7 + y / 5) % 2) ? 0xFFFFFFFFu : 0u);
    for (auto _ : state) {
        xPlatform::eImage result{target, target, {}};
        if (!xPlatform::BoxFilter(source, result)) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(result.pixels.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(source.pixels.size() * sizeof(uint32_t)));
}

BENCHMARK(BM_BoxFilter)->Args({512, 256})->Args({1024, 256})->Unit(benchmark::kMicrosecond);

}  // namespace
