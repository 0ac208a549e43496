// The cost of buildings: one scene quant of 50, 200 and 800 damaged buildings in game mode (state,
// brownie, health processing, members), and the building observer's CountBuildingsAtLevel and
// GetCityValue over towns of 100, 300 and 1,000 buildings.
#include <benchmark/benchmark.h>

#include "bench/Game/GameScene.h"
#include "Game/Buildings/BuildingObserver.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/Units/RegisterUnits.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

// The health maximum of 100 is what turns the 50 set in BuildingsTown into half damage. The town
// looks up the nationality and health extenders of each hall and uses them at once, so both must
// stay in this list.
const char* const HALL = R"({skeleton {bone "root" {bone "attack_p01" {at 5.0 0.0 0.0}} {bone "attack_p02" {at -5.0 0.0 0.0}}}}
{extenders {"building" {building_value 10.0} {cashmachine {base}}} {"entitynationality"} {"entityclasses"}
           {"health" {value_new {max 100.0}}}})";

// Builds a town of the given size in a fresh game scene and tears it down when the benchmark
// function returns, so each run starts from its own halls. The scene pointer is never deleted
// here; the destructor goes through xScene::Close().
struct BuildingsTown {
    explicit BuildingsTown(int count) {
        scene = GameBench::NewGameScene();
        for (const char* name : {"red", "blue"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
        auto reader = xIo::xSdl::eReader::FromText(HALL, "hall.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("hall"), reader);
        for (int i = 0; i < count; ++i) {
            // Lays the halls out in rows of 30, 10 units apart: hall 65 has column 5 and row 2, so
            // it stands at (50, 20, 0).
            xEntity::eEntity* hall = xEntity::eSpawn(xEntity::xRaw::eId("hall"))
                                         .Position(Vec3(static_cast<float>(i % 30) * 10.0f, static_cast<float>(i / 30) * 10.0f, 0.0f))
                                         .World(&scene->World());
            // Even indices go to red and odd ones to blue, so a town of 300 has 150 halls of each.
            Game::EntityNationality::Find(hall)->SetFatherland(Game::KingdomDescriptor(eTag(i % 2 ? "blue" : "red")));
            Game::FindExtender<Game::Health>(hall)->SetValue(50.0f);
        }
    }
    ~BuildingsTown() {
        // The scene goes first, because its halls were spawned from the definitions that the next
        // line resets.
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    xScene::eScene* scene = nullptr;
};

void BM_BuildingQuant(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildingsTown town(count);
    // The same town is advanced by every iteration and isn't rebuilt, so later quanta run on the
    // state that earlier ones left.
    for (auto _ : state) town.scene->Quant(16);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BuildingQuant)->Arg(50)->Arg(200)->Arg(800);

void BM_CountBuildingsAtLevel(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildingsTown town(count);
    const Game::BuildingObserver* observer = Game::BuildingObserver::Get();
    const Game::KingdomDescriptor red(eTag("red"));
    const xEntity::xRaw::eId type("hall");
    for (auto _ : state) benchmark::DoNotOptimize(observer->CountBuildingsAtLevel(type, red, 0, true));
    // Items are all the halls in the town, not those that match: with 300 halls, 300 are counted
    // per call although only 150 are red.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CountBuildingsAtLevel)->Arg(100)->Arg(300)->Arg(1000);

void BM_GetCityValue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildingsTown town(count);
    const Game::KingdomDescriptor red(eTag("red"));
    // The kingdom descriptor is built before the loop, so only the query is timed, and
    // DoNotOptimize keeps the compiler from dropping a result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(Game::GetCityValue(red));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_GetCityValue)->Arg(100)->Arg(300)->Arg(1000);

}  // namespace
