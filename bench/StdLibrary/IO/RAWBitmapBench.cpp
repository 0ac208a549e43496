// Resampling raw bitmaps: a 1024 × 1024 picture shrunk to the 256 × 256 of a save screenshot and
// enlarged to 2048 × 2048, in MB/s of the source's pixels.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "StdLibrary/IO/RAWBitmap.h"

namespace {

// Fills the picture with a multiply-and-add sequence from a fixed start value. Unsigned arithmetic
// wraps at 32 bits, so every run gets the same varied pixels.
StdLib::RAWBitmap Source() {
    StdLib::RAWBitmap bitmap(1024, 1024);
    uint32_t value = 0x12345678u;
    for (int i = 0; i < 1024 * 1024; ++i) {
        value = value * 1664525u + 1013904223u;
        bitmap.Pixels()[i] = value;
    }
    return bitmap;
}

void BM_Shrink1024To256(benchmark::State& state) {
    const StdLib::RAWBitmap source = Source();
    for (auto _ : state) {
        // A fresh copy makes each pass start at 1024 × 1024; the copying is part of the measured
        // time.
        StdLib::RAWBitmap bitmap = source;
        benchmark::DoNotOptimize(bitmap.Shrink(256, 256));
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 1024 * 4);
}
BENCHMARK(BM_Shrink1024To256)->Unit(benchmark::kMillisecond);

void BM_Enlarge1024To2048(benchmark::State& state) {
    const StdLib::RAWBitmap source = Source();
    for (auto _ : state) {
        StdLib::RAWBitmap bitmap = source;
        benchmark::DoNotOptimize(bitmap.Enlarge(2048, 2048));
    }
    // Counts the 4 MiB of the source, not the 16 MiB of the enlarged picture.
    state.SetBytesProcessed(state.iterations() * 1024 * 1024 * 4);
}
BENCHMARK(BM_Enlarge1024To2048)->Unit(benchmark::kMillisecond);

}  // namespace
