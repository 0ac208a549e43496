// Spawners at work: a lair on each of 300 buildings running a unit program that is at its max
// count (the items are the spawner quants), and an entity spawner walking a schedule of 1,000
// pending spawns none of which is due yet (the items are the entries walked).
#include <benchmark/benchmark.h>

#include <vector>

#include "Game/Spawn/EntitySpawner.h"
#include "Game/Spawn/Programs/SpawnProgram.h"
#include "Game/Spawn/Programs/SpawnProgramCollection.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "Game/Spawn/SpawnerExtender.h"
#include "Game/Spawn/Types/SpawnerTypeUnit.h"
#include "bench/Game/GameScene.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

constexpr int SPAWNERS_BENCH_LAIRS = 300;
constexpr int SPAWNERS_BENCH_SCHEDULE = 1000;

void InstallSpawnersBenchDefinition(const char* name, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(name) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(name), reader);
}

// The scene with the lair and raider types installed; k1 owns what is placed.
xScene::eScene* SpawnersBenchScene() {
    GameBench::NewGameScene();
    Game::RegisterSpawn();
    xScene::eScene* scene = GameBench::NewGameSceneKeepingRegistrations();
    InstallSpawnersBenchDefinition("bench_raider", R"({extenders {"entitynationality"} {"entityclasses" "unit"}})");
    InstallSpawnersBenchDefinition(
        "bench_lair", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
                         {extenders {"building"} {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
                                    {"spawner_extender" {spawn_progs "raiders"}} {"entityspawner" {crowdmembership "bench_raider"}}})");
    return scene;
}

void BM_LairQuantsOn300Buildings(benchmark::State& state) {
    xScene::eScene* scene = SpawnersBenchScene();
    Game::SpawnProgram* raiders = Game::SpawnProgramCollection::Get()->Add("raiders");
    static_cast<Game::SpawnerTypeUnit*>(raiders->GetSpawnType(Game::SpawnProgram::TYPE_UNITS))->SetRawId(xEntity::xRaw::eId("bench_raider"));
    raiders->SetCountText("1");
    raiders->SetMaxCount(1);
    raiders->SetSpawnTime(1.0f);
    raiders->SetFirstWave(true);
    std::vector<Game::SpawnerExtender*> lairs;
    for (int i = 0; i < SPAWNERS_BENCH_LAIRS; ++i) {
        xEntity::eEntity* lair = xEntity::eSpawn(xEntity::xRaw::eId("bench_lair"))
                                     .World(&scene->World())
                                     .Position(Vec3(static_cast<float>(i % 20) * 20.0f, static_cast<float>(i / 20) * 20.0f, 0.0f));
        lairs.push_back(Game::SpawnerExtender::FromEntity(lair));
    }
    eQuantImpl::delta = 0.016f;
    // The first quant lets each lair's raider out; afterwards every lair is at its max count.
    for (Game::SpawnerExtender* lair : lairs) lair->Quant();
    for (auto _ : state)
        for (Game::SpawnerExtender* lair : lairs) lair->Quant();
    state.SetItemsProcessed(state.iterations() * SPAWNERS_BENCH_LAIRS);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_LairQuantsOn300Buildings);

void BM_EntitySpawnerScheduleOf1000(benchmark::State& state) {
    xScene::eScene* scene = SpawnersBenchScene();
    xEntity::eEntity* lair = xEntity::eSpawn(xEntity::xRaw::eId("bench_lair")).World(&scene->World());
    Game::EntitySpawner* spawner = Game::EntitySpawner::FromEntity(lair);
    spawner->SetCrowdPeriod(1.0e6f, 1.0e6f);
    for (int i = 0; i < SPAWNERS_BENCH_SCHEDULE; ++i) spawner->Schedule(xEntity::xRaw::eId("bench_raider"), 1.0e6f, eTag());
    for (auto _ : state) {
        spawner->Quant();
        benchmark::DoNotOptimize(spawner->CountScheduled(xEntity::xRaw::eId("bench_raider")));
    }
    state.SetItemsProcessed(state.iterations() * SPAWNERS_BENCH_SCHEDULE);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_EntitySpawnerScheduleOf1000);

}  // namespace
