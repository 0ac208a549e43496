/*
 * Times string formatting with a short mixed pattern and with one long argument, and the
 * conversion of single-byte text to UTF-8. The inputs are built before the loops, and each result
 * goes to DoNotOptimize so that the call is kept.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "StdLibrary/Std/Encoding.h"
#include "StdLibrary/Std/FormatString.h"

// Formatting reuses the shared buffer: after the first call the only allocation is the result.
static void BM_FormatStringShort(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StdLib::FormatString("%s(%d): %s", "file.cpp", 42, "message"));
}
BENCHMARK(BM_FormatStringShort);

static void BM_FormatStringLong(benchmark::State& state) {
    const std::string part(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) benchmark::DoNotOptimize(StdLib::FormatString("%s", part.c_str()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_FormatStringLong)->Arg(5000)->Arg(60000);

static void BM_AnsiToUtf8Western(benchmark::State& state) {
    StdLib::Encoding encoding;
    // In code page 1252 the byte E9 is é, which takes two bytes in UTF-8, so 4096 bytes in become
    // 8192 out. The rate counts the input.
    const std::string text(4096, '\xE9');
    int length = 0;
    for (auto _ : state) benchmark::DoNotOptimize(encoding.ANSIToUTF8(text, 1252, length));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_AnsiToUtf8Western);
