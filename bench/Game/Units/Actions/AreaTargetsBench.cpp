// The cost of area actions: one second of 100 area actions (radius 10, around a caster) choosing
// their targets among 500, 2,000 and 5,000 units of two kingdoms at war spread over a square of
// about 4 units a unit.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionStaticData.h"
#include "Game/Units/Actions/UnitAction.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int ACTIONS_A_SECOND = 100;

Game::KingdomDescriptor Kingdom(const char* name) { return Game::KingdomDescriptor(eTag(name)); }

void BM_CollectAreaTargets(benchmark::State& state) {
    xScene::eScene* scene = GameBench::NewGameScene();
    auto reader = xIo::xSdl::eReader::FromText(
        R"({extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"}})", "bench_soldier.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("bench_soldier"), reader);
    for (const char* name : {"red", "blue"}) Game::Kingdoms::Get()->AddKingdom(Kingdom(name));
    // The relation is set once in each direction, so that neither side depends on the other's
    // entry.
    Game::Diplomacy::Diplomacy::Get()->SetRelation(Kingdom("red"), Kingdom("blue"), 1);
    Game::Diplomacy::Diplomacy::Get()->SetRelation(Kingdom("blue"), Kingdom("red"), 1);

    const int count = static_cast<int>(state.range(0));
    // Rounded up so the square holds every unit: 500 gives 23, 2,000 gives 45 and 5,000 gives 71.
    // With 2 units between neighbours, a radius of 10 covers about 314 / 4, or 78 places, away
    // from the edges.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    std::vector<xEntity::eEntity*> units;
    for (int i = 0; i < count; ++i) {
        const Vec3 at(static_cast<float>(i % side) * 2.0f, static_cast<float>(i / side) * 2.0f, 0.0f);
        xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("bench_soldier")).Position(at).World(&scene->World());
        // Odd units are blue and even ones red. All three sides are odd numbers, so the colours
        // also alternate from row to row, like a chessboard.
        Game::EntityNationality::Find(unit)->SetFatherland(Kingdom(i % 2 ? "blue" : "red"));
        units.push_back(unit);
    }
    Game::UnitActions::ActionStaticData blast;
    blast.name = eTag("bench_blast");
    blast.aoeRadius = 10.0f;
    blast.location = Game::UnitActions::ActionStaticData::SELF;
    // The action is given the address of blast, which is declared first and so outlives it.
    const Game::UnitActions::UnitAction action(&blast);
    std::vector<xEntity::eEntity*> targets;
    std::size_t collected = 0;
    for (auto _ : state) {
        for (int i = 0; i < ACTIONS_A_SECOND; ++i) {
            // 7919 shares no factor with 500, 2,000 or 5,000, so the 100 casters are all different
            // and scattered: with 500 units, i = 1 picks 419. The largest product, 783,981, fits
            // an int.
            xEntity::eEntity* caster = units[static_cast<std::size_t>((i * 7919) % count)];
            // One vector serves all the calls, which saves allocating it each time. Adding its
            // size after each call counts rightly only if the call replaces the old contents.
            benchmark::DoNotOptimize(action.CollectAreaTargets(caster, caster, targets));
            collected += targets.size();
        }
    }
    // Divided by the actions here and by the passes through the flag, so it reads as targets per
    // action: 7,800 collected in two passes gives 39.
    state.counters["targets"] = benchmark::Counter(static_cast<double>(collected) / static_cast<double>(ACTIONS_A_SECOND),
                                                   benchmark::Counter::kAvgIterations);
    // Closes the scene before resetting the definitions its units came from.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_CollectAreaTargets)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
