// The ground shaped under a new building on a 512 × 512 land: the mesh walk with the height-map
// writes, the changed rectangle announced, the entities near by placed again, the grass thinned.
#include <benchmark/benchmark.h>

#include "Game/Buildings/GroundDummy.h"
#include "Game/EntityExtenders/EntityUtilities.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Grass.h"
#include "engine/scene/Land.h"

namespace {

// Times the shaping of ground for one site that stays put through the whole run, on a land with
// grass laid over it. Each pass spawns a ground dummy for that site under the clock, then deletes
// it and steps the scene with the clock stopped. Both definitions are installed before the first
// spawn.
constexpr int GROUND_BENCH_NODES = 512;

void InstallGroundBenchDefinition(const char* name, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(name) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(name), reader);
}

void BM_ShapeGroundUnderABuilding(benchmark::State& state) {
    xScene::eScene* scene = GameBench::NewGameScene();
    InstallGroundBenchDefinition("zqdummy", "{}");
    InstallGroundBenchDefinition("bench_site", R"({zones {zone "build_area" {area obb2 {center 0 0} {extent 6 5} {axis 1 0}}}})");
    xScene::xLand::eLand& land = *xScene::xLand::eLand::Get();
    land.Heightmap().Resize(GROUND_BENCH_NODES, GROUND_BENCH_NODES, 1.0f);
    land.Mesh().Build(land.Heightmap());
    auto reader = xIo::xSdl::eReader::FromText("{cell 2.0} {size 256 256} {density 200}", "/map/bench/level.map");
    xScene::eGrassManager::Get()->Load(reader);
    xEntity::eEntity* site = xEntity::eSpawn(xEntity::xRaw::eId("bench_site")).World(&scene->World()).Position(Vec3(256.0f, 256.0f, 3.0f));
    for (auto _ : state) {
        xEntity::eEntity* dummy = Game::SpawnGroundDummy(site);
        benchmark::DoNotOptimize(dummy);
        // Deleting the dummy and running the quant stay outside the measured time; done on every
        // pass, they also keep dummies from piling up as the iteration count grows.
        state.PauseTiming();
        Game::DeleteEntity(dummy);
        scene->Quant(16);
        state.ResumeTiming();
    }
    // The scene closes first, so that definitions are dropped only once nothing in it is in use.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_ShapeGroundUnderABuilding)->Unit(benchmark::kMillisecond);

}  // namespace
