// The cost of a building's health on its pieces: OnHealthChanged for a structure of 50 and of 250
// breakable pieces taking hits (100 a second: each hit takes 0.15 % off, the quant between two hits
// runs the flying pieces) - time per hit, for the scale curve - and one repair from 10 % to 95 %
// in steps of 1 %, every broken piece put back.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Game/GameScene.h"
#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

// Generates a structure's definition as text, spawns it in a fresh scene and drives its health by
// hand. Each step is a pair in fixed order: the new value is set on the health extender, then
// OnHealthChanged is called on the building. The hit benchmark keeps one fort for all its
// iterations, while the repair benchmark needs a newly damaged one each time.
const char* const PIECE = R"({extenders {"buildingpiece" {breakable true}}} {physics {rigid} {damping 0.5 0.5} {gravity 9.8}})";

std::string Fortress(int pieces) {
    std::string bones;
    std::string places;
    for (int i = 0; i < pieces; ++i) {
        const std::string name = "p" + std::to_string(i);
        bones += "{bone \"" + name + "\" {at " + std::to_string(i % 10) + ".0 " + std::to_string(i / 10) + ".0 " +
                 std::to_string(i % 7) + ".0}}";
        places += "{place \"" + name + "\" \"piece\"}";
    }
    return R"({extenders {"building"} {"health" {value_new {max 1000.0}}}} {skeleton {bone "root" )" + bones +
           "}} {placer {structure} " + places + "}";
}

void Install(const char* id, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

// One Fort at a time: the destructor closes the one scene and resets the definitions for
// everybody. The pointers are borrowed from the scene and end with it.
struct Fort {
    explicit Fort(int pieces) {
        scene = GameBench::NewGameScene();
        Install("piece", PIECE);
        Install("fortress", Fortress(pieces));
        entity = xEntity::eSpawn(xEntity::xRaw::eId("fortress")).World(&scene->World());
        building = Game::Building::FromEntity(entity);
        health = Game::FindExtender<Game::Health>(entity);
        // One quant runs before the first health change, outside the timed loops.
        scene->Quant(16);
    }
    ~Fort() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    xScene::eScene* scene = nullptr;
    xEntity::eEntity* entity = nullptr;
    Game::Building* building = nullptr;
    Game::Health* health = nullptr;
};

void BM_HitsOnPieces(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    Fort fort(pieces);
    const Vec3 blow(1.0f, 0.0f, 0.0f);
    const Vec3 source(-50.0f, 0.0f, 0.0f);
    float value = 1000.0f;
    for (auto _ : state) {
        value -= 1.5f;
        // At 1.5 a hit, the 566th leaves 151.0 and the 567th would reach 149.5, so the fort is
        // restored to full health there, off the clock.
        if (value < 150.0f) {
            state.PauseTiming();
            value = 1000.0f;
            fort.health->SetValue(value);
            fort.building->OnHealthChanged(blow, source);
            state.ResumeTiming();
        }
        fort.health->SetValue(value);
        fort.building->OnHealthChanged(blow, source);
        state.PauseTiming();
        fort.scene->Quant(10);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("one hit");
}
BENCHMARK(BM_HitsOnPieces)->Arg(50)->Arg(250)->Unit(benchmark::kMicrosecond);

void BM_RepairFromTenPercent(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner braces matter: they end the fort's life while the timer is paused, so
            // neither its building nor its teardown is counted.
            Fort fort(pieces);
            fort.health->SetValue(100.0f);
            fort.building->OnHealthChanged(Vec3(1.0f, 0.0f, 0.0f), Vec3(-50.0f, 0.0f, 0.0f));
            state.ResumeTiming();
            // With a maximum of 1000, one percent is 10 points: the loop climbs from 110 to 950 in
            // 85 timed steps.
            for (int percent = 11; percent <= 95; ++percent) {
                fort.health->SetValue(static_cast<float>(percent) * 10.0f);
                fort.building->OnHealthChanged();
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    // Items are pieces here, not repairs, so the rate can be compared between the two sizes.
    state.SetItemsProcessed(state.iterations() * pieces);
}
BENCHMARK(BM_RepairFromTenPercent)->Arg(50)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace
