// The scan that clears a new building's site, over scenes of 1,000, 5,000 and 20,000 entities
// (stones spread over a 256 x 256 map, a tenth of them on the site): the time of one quant of the
// scan and, as a counter, the quanta it takes to finish (the scale curve).
#include <benchmark/benchmark.h>

#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffects.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

void InstallPreparerBenchDefinition(const char* name, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(name) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(name), reader);
}

void BM_PrepareASite(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    xScene::eScene* scene = GameBench::NewGameScene();
    InstallPreparerBenchDefinition("zqdummy", "{}");
    InstallPreparerBenchDefinition("bench_pebble", R"({volumes {volume "body" {box 0.2 0.2 0.2}}})");
    InstallPreparerBenchDefinition("bench_site", R"({zones {zone "build_area" {area obb2 {center 0 0} {extent 12 12} {axis 1 0}}}})");
    for (int i = 0; i < entities; ++i) {
        // Every tenth on the site, the others spread over the map.
        const bool onSite = i % 10 == 0;
        const float x = onSite ? 120.0f + static_cast<float>(i % 17) : static_cast<float>((i * 37) % 256);
        const float y = onSite ? 120.0f + static_cast<float>(i % 13) : static_cast<float>((i * 91) % 256);
        xEntity::eSpawn(xEntity::xRaw::eId("bench_pebble")).World(&scene->World()).Position(Vec3(x, y, 0.0f)).Entity();
    }
    xEntity::eEntity* site = xEntity::eSpawn(xEntity::xRaw::eId("bench_site")).World(&scene->World()).Position(Vec3(128.0f, 128.0f, 0.0f));
    auto& preparer = *dynamic_cast<Game::BuildingSpawnEffect_EntityPreparer*>(Game::BuildingSpawnEffects::Get()->Find("EntityPreparer"));
    int quanta = 0;
    int scans = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!preparer.Active()) {
            preparer.OnGroundPrepared(site);
            ++scans;
        }
        state.ResumeTiming();
        preparer.Quant();
        ++quanta;
    }
    state.counters["quanta_to_finish"] = scans ? static_cast<double>(quanta) / scans : 0.0;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_PrepareASite)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
