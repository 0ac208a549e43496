// The cost of dying: 100, 1,000 and 5,000 units killed at once in one scene in game mode, timed
// from the kill through their death quanta (the death animation's end, a second of putrefaction,
// final death and deletion); and the units observer's CountUnits over kingdoms of 100 to 10,000
// units.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/Death/Deaths/UnitDeath.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/animation/AnimationNotifies.h"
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

// A unit without grave: after its death animation it fades for a second and is gone.
const char* const PEASANT = R"({extenders {"entitynationality"} {"entityclasses" "unit" "peasant"}
    {"health" {value_new {max 50.0}}} {"unit" {personalcashcard {treasurekeeper "money" 20.0}}} {"ideath.unitdeath"}})";

struct Scene {
    Scene() {
        scene = GameBench::NewGameScene();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("red")));
        auto reader = xIo::xSdl::eReader::FromText(PEASANT, "peasant.def");
        xEntity::xRaw::Install(xEntity::xRaw::eId("peasant"), reader);
    }
    ~Scene() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    std::vector<xEntity::eEntity*> Spawn(int count) {
        std::vector<xEntity::eEntity*> units;
        units.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("peasant"))
                                         .Position(Vec3(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f))
                                         .World(&scene->World());
            Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
            units.push_back(unit);
        }
        return units;
    }
    xScene::eScene* scene = nullptr;
};

void BM_DeathQuanta(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<xEntity::eEntity*> units = scene.Spawn(count);
        state.ResumeTiming();
        for (xEntity::eEntity* unit : units) {
            Game::HurtNotify(Game::Death::NC_KILLED, nullptr, 100.0f).Send(unit);
            Game::Animation::WorkNotify("DEATH", Game::Animation::WorkNotify::PHASE_END).Send(unit);
        }
        // A second of putrefaction and one quant more: every unit is gone.
        for (int quant = 0; quant < 64; ++quant) scene.scene->Quant(16);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DeathQuanta)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CountUnits(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    scene.Spawn(count);
    const Game::UnitsObserver* observer = Game::UnitsObserver::Get();
    const Game::KingdomDescriptor red(eTag("red"));
    const xEntity::xRaw::eId type("peasant");
    for (auto _ : state) benchmark::DoNotOptimize(observer->CountUnits(red, type));
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CountUnits)->RangeMultiplier(10)->Range(100, 10000);

}  // namespace
