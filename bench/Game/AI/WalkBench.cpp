// The cost of walking: 100, 500 and 2,000 units on the walking level (64 x 64, a wall across the
// middle) sent from the west side to the east, round the wall, in 16 ms quanta; with the route
// check and local steering on, and with both off (the check switched off and every walker hidden
// from the others' steering). Reported: milliseconds per quant (the time of one iteration).
// BM_WalkDenseCrowd keeps the density of the largest crowd at every count.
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

// Rows `rowGap` apart (0: the crowd's rows spread over the level's height, denser with the count).
void Walk(benchmark::State& state, bool avoiding, float rowGap = 0.0f) {
    if (!GameBench::LoadWalkingLevel()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    Game::AI::PathUseObstaclesCheck().Set(avoiding);
    const int units = static_cast<int>(state.range(0));
    const int columns = 20;
    for (int i = 0; i < units; ++i) {
        const float row = static_cast<float>(i / columns);
        const float y = rowGap > 0.0f ? 1.0f + rowGap * row
                                      : 1.0f + 62.0f * row / static_cast<float>((units + columns - 1) / columns);
        const Vec3 at(1.0f + 1.2f * static_cast<float>(i % columns), y, 0.0f);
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
// The density of BM_WalkWithCheckAndSteering/2000 (rows 0.62 apart, every walker touching its
// neighbours) at every count: the cost per walker at a fixed density, to tell the crowd's size
// from its density.
void BM_WalkDenseCrowd(benchmark::State& state) { Walk(state, true, 0.62f); }

}  // namespace

BENCHMARK(BM_WalkWithCheckAndSteering)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkWithout)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkDenseCrowd)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
