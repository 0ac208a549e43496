// The cost of walking: 100, 500 and 2,000 units on the walking level (64 x 64, a wall across the
// middle) sent from the west side to the east, round the wall, in 16 ms quanta; with the route
// check and local steering on, and with both off (the check switched off and every walker hidden
// from the others' steering). Reported: milliseconds per quant (the time of one iteration).
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/AI/Chassis/FootMover.h"
#include "Game/AI/Chassis/PathTunables.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

void Walk(benchmark::State& state, bool avoiding) {
    if (!GameBench::LoadWalkingLevel()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    Game::AI::PathUseObstaclesCheck().Set(avoiding);
    const int units = static_cast<int>(state.range(0));
    const int columns = 20;
    for (int i = 0; i < units; ++i) {
        const Vec3 at(1.0f + 1.2f * static_cast<float>(i % columns), 1.0f + 62.0f * static_cast<float>(i / columns) /
                                                                             static_cast<float>((units + columns - 1) / columns),
                      0.0f);
        xEntity::eEntity* walker =
            xEntity::eSpawn(xEntity::xRaw::eId("bench_walker")).World(&xScene::eScene::the->World()).Position(at);
        Game::AI::eIMover* mover = Game::AI::FindMover(walker);
        if (!mover) continue;
        if (!avoiding) Game::AI::DisableMoverSteering(walker);
        const int handle = mover->CreatePathHandle();
        mover->SetPathDestination(handle, Vec2(62.0f - at.x * 0.3f, at.y));
        mover->FindPath(handle);
        mover->Move(handle);
    }
    for (auto _ : state) xScene::eScene::the->Quant(16);
    Game::AI::PathUseObstaclesCheck().Reset();
    xScene::Close();
}

void BM_WalkWithCheckAndSteering(benchmark::State& state) { Walk(state, true); }
void BM_WalkWithout(benchmark::State& state) { Walk(state, false); }

}  // namespace

BENCHMARK(BM_WalkWithCheckAndSteering)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkWithout)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
