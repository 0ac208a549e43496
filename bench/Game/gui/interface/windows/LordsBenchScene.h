#pragma once
// The main game window over the lords fixture's scene for the interface's benchmarks: the sample
// skin's own window, brought up with the interface as the interface's tests do and opened in game.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Game/gui/interface/windows/LordsFixture.h"
#include "bench/SampleData.h"

namespace Bench {

class LordsBenchScene : public MainGameWindowTest::LordsFixture {
public:
    // The window open; false, with the benchmark skipped, when the interface did not come up.
    bool StartInterface(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (HasFailure() || !Window().OpenInGame()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        return true;
    }
    void TestBody() override {}
};

}  // namespace Bench
