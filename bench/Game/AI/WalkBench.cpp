// The cost of walking: 100, 500 and 2,000 units on the walking level (64 x 64, a wall across the
// middle) sent from the west side to the east, round the wall, in 16 ms quanta; with the route
// check and local steering on, and with both off (the check switched off and every walker hidden
// from the others' steering). Reported: milliseconds per quant (the time of one iteration).
// BM_WalkDenseCrowd keeps the density of the largest crowd at every count. BM_WalkSpreadCrowd gives
// each crowd a field of its own made at run time, with the same room per walker at every count.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// The spread crowd's field: SPREAD_AREA square metres a walker, so the side grows with the root of
// the count. The crowd starts as a marching column - a square block of walkers SPREAD_GAP apart
// near the west edge - and each walker makes for its own place in the same block at the east edge,
// so the crowd keeps its density instead of piling up on one point. Between the two blocks stand
// pillars on a fixed staggered lattice (the same obstacles per square metre at every count), the
// first line just ahead of the column so that the front meets it within the measured quanta.
constexpr float SPREAD_AREA = 25.0f;
constexpr float SPREAD_GAP = 1.5f;
constexpr float SPREAD_EDGE = 2.0f;
constexpr float SPREAD_PILLAR = 2.0f;
constexpr float SPREAD_PITCH_X = 8.0f;
constexpr float SPREAD_PITCH_Y = 10.0f;

struct SpreadField {
    float side = 0.0f;
    int ranks = 0;  // walkers across the column (along y)
    float depth = 0.0f;
};

SpreadField SpreadFieldFor(int units) {
    SpreadField field;
    field.side = std::sqrt(static_cast<float>(units) * SPREAD_AREA);
    field.ranks = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(units))));
    field.depth = SPREAD_GAP * static_cast<float>((units + field.ranks - 1) / field.ranks - 1);
    return field;
}

// The level's map: flat land, the clipper over the field, the path network with the pillars.
std::string SpreadMap(const SpreadField& field) {
    char line[160];
    std::string map;
    std::snprintf(line, sizeof line, "{clippers \"[auto]\" \"rect\" 0.0 0.0 %.3f %.3f}\n{land {height 0.0}}\n{pather\n\t{cell 0.5}\n",
                  field.side, field.side);
    map += line;
    const float first = SPREAD_EDGE + field.depth + 3.0f;
    const float last = field.side - SPREAD_EDGE - field.depth - 3.0f - SPREAD_PILLAR;
    int column = 0;
    for (float x = first; x <= last; x += SPREAD_PITCH_X, ++column) {
        const float shift = (column % 2) * SPREAD_PITCH_Y * 0.5f;
        for (float y = SPREAD_PITCH_Y * 0.5f + shift; y + SPREAD_PILLAR < field.side; y += SPREAD_PITCH_Y) {
            std::snprintf(line, sizeof line, "\t{blocked %.3f %.3f %.3f %.3f}\n", x, y, x + SPREAD_PILLAR, y + SPREAD_PILLAR);
            map += line;
        }
    }
    return map + "}\n";
}

// Writes the level (an empty mission) into a new temporary folder; "" when that fails.
std::string WriteSpreadLevel(const SpreadField& field) {
    std::string folder = (std::filesystem::temp_directory_path() / "tarvane_walkspread_XXXXXX").string();
    if (!mkdtemp(folder.data())) return "";
    std::ofstream(folder + "/level.map") << SpreadMap(field);
    std::ofstream(folder + "/walkspread.mi") << "";
    return folder;
}

void BM_WalkSpreadCrowd(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    const SpreadField field = SpreadFieldFor(units);
    const std::string folder = WriteSpreadLevel(field);
    const bool loaded = !folder.empty() &&
                        GameBench::LoadSampleLevel("walkspread", {{"bench_walker", GameBench::WALKER_DEFINITION}}, [] {}, folder);
    if (!folder.empty()) std::filesystem::remove_all(folder);
    if (!loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder (or the made level did not load)");
        return;
    }
    Game::AI::PathUseObstaclesCheck().Set(true);
    const float top = (field.side - SPREAD_GAP * static_cast<float>(field.ranks - 1)) * 0.5f;
    const float across = field.side - 2.0f * SPREAD_EDGE - field.depth;
    for (int i = 0; i < units; ++i) {
        const Vec3 at(SPREAD_EDGE + SPREAD_GAP * static_cast<float>(i / field.ranks),
                      top + SPREAD_GAP * static_cast<float>(i % field.ranks), 0.0f);
        xEntity::eEntity* walker =
            xEntity::eSpawn(xEntity::xRaw::eId("bench_walker")).World(&xScene::eScene::the->World()).Position(at);
        Game::AI::eIMover* mover = Game::AI::FindMover(walker);
        if (!mover) continue;
        const int handle = mover->CreatePathHandle();
        mover->SetPathDestination(handle, Vec2(at.x + across, at.y));
        mover->FindPath(handle);
        mover->Move(handle);
    }
    for (auto _ : state) xScene::eScene::the->Quant(16);
    // Seconds a walker and quant ("1.2u" is 1.2 µs).
    state.counters["per_walker_quant"] =
        benchmark::Counter(static_cast<double>(units), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Game::AI::PathUseObstaclesCheck().Reset();
    xScene::Close();
}

}  // namespace

BENCHMARK(BM_WalkWithCheckAndSteering)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkWithout)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkDenseCrowd)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSpreadCrowd)->Arg(100)->Arg(500)->Arg(2000)->Iterations(200)->Unit(benchmark::kMillisecond);
