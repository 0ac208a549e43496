// Whole searches with their smoothing on the walking level (128 × 128 cells, the wall, the pool
// and the tavern), for the profile of radius 0.5: searches a second. The sample is found through
// TARVANE_SAMPLE_DATA, else "data/sample" from the working folder.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/io/Repository.h"
#include "engine/pather/Path.h"
#include "engine/pather/Profile.h"
#include "engine/pather/RegisterPather.h"
#include "engine/pather/Tasks.h"
#include "engine/scene/Location.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "tests/support/GameBlockStandIns.h"

namespace {

bool Walk() {
    static const bool loaded = [] {
        const char* sample = std::getenv("TARVANE_SAMPLE_DATA");
        xIo::xRepository::Mount(sample ? sample : "data/sample", "/");
        xScene::RegisterScene();
        xPather::RegisterPather();
        TestSupport::RegisterGameBlockStandIns();
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation("single_missions/walk"));
        return manager.Process();
    }();
    return loaded;
}

void SmoothedSearch(benchmark::State& state) {
    if (!Walk()) {
        state.SkipWithError("the walking level did not load");
        return;
    }
    const xPather::eHandle unit("unit");
    const Vec3 from[] = {{20, 32, 0}, {5, 5, 0}, {60, 20, 0}, {25, 60, 0}};
    const Vec2 to[] = {{44, 32}, {58, 58}, {8, 40}, {40, 8}};
    xPather::ePath path;
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            xPather::xTask::ePoint goal(true, 100000.0f, to[i]);
            benchmark::DoNotOptimize(goal.GetPath(unit, path, from[i]));
        }
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(SmoothedSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
