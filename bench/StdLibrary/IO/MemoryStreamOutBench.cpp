// Output buffers grow in steps rather than per write: many small writes (as the XML serialiser
// makes them) must cost about as much as one copy of the bytes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"

namespace {

void BM_MemoryStreamOutSmallWrites(benchmark::State& state) {
    const std::uint32_t value = 0x12345678;
    for (auto _ : state) {
        StdLib::MemoryStreamOut stream(2048, 4096, -1);
        for (int i = 0; i < state.range(0); ++i) stream.Write(&value, sizeof(value));
        benchmark::DoNotOptimize(stream.GetBuffer().data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<int64_t>(sizeof(value)));
}
BENCHMARK(BM_MemoryStreamOutSmallWrites)->Arg(1 << 10)->Arg(1 << 16);

// The binary XML reader copies its whole input into memory in one read before decoding.
void BM_MemoryStreamInCopy(benchmark::State& state) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(state.range(0)), 0x5A);
    StdLib::MemoryStreamIn source(static_cast<int>(bytes.size()), bytes.data());
    for (auto _ : state) {
        source.Seek(0, StdLib::IBaseStream::SeekBegin);
        StdLib::MemoryStreamIn copy(source);
        benchmark::DoNotOptimize(copy.GetDataPtr());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MemoryStreamInCopy)->Arg(1 << 20);

}  // namespace
