// The time to load the sample level (close the previous scene, build the new one, read its map
// and mission, spawn its entities).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/io/Repository.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameBlockStandIns.h"

namespace {

void BM_SampleLevelLoad(benchmark::State& state) {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    xIo::xRepository::Reset();
    if (!xIo::xRepository::Mount(folder ? folder : "data/sample", "/")) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    xScene::RegisterScene();
    // The sample mission's game blocks are passed over: this measures the engine's part.
    TestSupport::RegisterGameBlockStandIns();
    for (auto _ : state) {
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation("single_missions/sample:sample"));
        if (!manager.Process()) {
            state.SkipWithError("the sample level did not load");
            break;
        }
        benchmark::DoNotOptimize(xScene::eScene::the);
    }
    xScene::Close();
}
BENCHMARK(BM_SampleLevelLoad);

}  // namespace
