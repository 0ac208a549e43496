// "Spawn" in a zone: one script step that spawns 200 copies of a unit type with zones in a round
// zone of radius 20, with 0 or 12 buildings standing in it. Each copy draws a point in the zone,
// has its place tested (the point itself, else the rings around it: a point inside a building's
// build area fails, and such a copy goes through the rings around it) and is spawned, tagged and
// given its kingdom. Time per step (the items are the copies); the copies are deleted between
// steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Delete.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace {

constexpr int SPAWN_BENCH_COUNT = 200;

void InstallSpawnBenchType(const char* id, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

void BM_SpawnInZone200(benchmark::State& state) {
    GameBench::NewGameScene();
    xScript::RegisterScript();
    Game::RegisterSceneExtenders();
    Game::RegisterSpawn();
    Game::RegisterTriggersSystem();
    xScene::eScene* scene = GameBench::NewGameSceneKeepingRegistrations();
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("k1")));
    xHelper::eMissionZones::Get()->Add(eTag("field"), Vec3(100.0f, 100.0f, 0.0f), 20.0f);
    InstallSpawnBenchType("bench_walker", R"({zones {zone "body" {area circle {center 0.0 0.0} {radius 0.5}}}}
        {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
    InstallSpawnBenchType("bench_hut", R"({zones {zone "build_area" {area obb2 {center 0 0} {extent 3 3} {axis 1 0}}}}
        {extenders {"building"} {"entitynationality"} {"entityclasses" "building"}})");
    for (int i = 0; i < state.range(0); ++i) {
        const Vec3 at(88.0f + static_cast<float>(i % 4) * 8.0f, 88.0f + static_cast<float>(i / 4) * 8.0f, 0.0f);
        xEntity::eSpawn(xEntity::xRaw::eId("bench_hut")).World(&scene->World()).Position(at).Entity();
    }
    auto reader = xIo::xSdl::eReader::FromText(
        R"({SC_SpawnInZone 200 ";" "bench_walker" "bench_spawned" 0 "field" "" "k1"})", "script");
    std::unique_ptr<xScript::eAtom> step = xScript::LoadCall(reader, xScript::StaticBase());
    long copies = 0;
    for (auto _ : state) {
        xDda::eValue result;
        xScript::Evaluate(*step, result);
        state.PauseTiming();
        const std::vector<xEntity::eEntity*> spawned = xEntity::GetEntitiesByTag(eTag("bench_spawned"));
        for (xEntity::eEntity* entity : spawned) {
            if (!entity || entity->Deleted()) continue;
            ++copies;
            xEntity::Delete(entity);
        }
        scene->Quant(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(copies);
    state.counters["copies_per_step"] = benchmark::Counter(static_cast<double>(copies) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SpawnInZone200)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
