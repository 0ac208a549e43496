// The building spawn place finder in a town of 300 buildings: a request that can never be placed
// (its building needs a special zone the town lacks) tests 25 candidates a quant against the
// placement conditions; the items are the candidates tested.
#include <benchmark/benchmark.h>

#include <memory>

#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Clipper.h"

namespace {

constexpr int FINDER_BENCH_TOWN = 300;

class NoPlaceExpected : public Game::BuildingSpawnPlaceFinderCallbackInterface {
public:
    void OnPlaceFound(const xEntity::xRaw::eId&, const Vec3&) override {}
};

void InstallFinderBenchDefinition(const char* name, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(name) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(name), reader);
}

void BM_UnplaceableRequestAmongBuildings(benchmark::State& state) {
    GameBench::NewGameScene();
    Game::RegisterSpawn();
    xScene::eScene* scene = GameBench::NewGameSceneKeepingRegistrations();
    const std::string area = R"({zones {zone "build_area" {obstacle} {area obb2 {center 0 0} {extent 3 3} {axis 1 0}}}})";
    InstallFinderBenchDefinition("zqdummy", "{}");
    InstallFinderBenchDefinition("bench_hall", R"({extenders {"building"}})" + area);
    InstallFinderBenchDefinition("bench_stall", R"({flags "need_special_zone"} {extenders {"building"}})" + area);
    xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 400.0f, 400.0f);
    for (int i = 0; i < FINDER_BENCH_TOWN; ++i)
        xEntity::eSpawn(xEntity::xRaw::eId("bench_hall"))
            .World(&scene->World())
            .Position(Vec3(static_cast<float>(i % 20) * 20.0f, static_cast<float>(i / 20) * 20.0f, 0.0f))
            .Entity();
    Game::BuildingSpawnPlaceFinder& finder = *Game::BuildingSpawnPlaceFinder::Get();
    NoPlaceExpected callback;
    const auto request = [&] {
        finder.Enqueue(xEntity::xRaw::eId("bench_stall"), Vec3(200.0f, 200.0f, 0.0f), 5.0f, &callback,
                       Game::KingdomDescriptor(eTag("red")), false, 0.0f);
    };
    // The first request builds the candidate table, once for the program.
    request();
    for (auto _ : state) {
        if (finder.FirstQueue().empty()) request();
        scene->Quant(16);
    }
    state.SetItemsProcessed(state.iterations() * Game::BuildingSpawnPlaceFinder::TRIES_PER_STEP);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_UnplaceableRequestAmongBuildings);

}  // namespace
