// The quant work of a mission's units: n units with health, mana (regaining every quant) and a
// level, plus a tenth as many buildings, in one scene in game mode; the scale curve for 300,
// 3,000 and 10,000 units (the plan is 3,000), and the same with a tenth of the units fading out
// (soft deletion far in the future, so they fade through the whole run).
#include <benchmark/benchmark.h>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityExtenders/SoftDeleter.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Extender.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"

namespace {

const char* const UNIT = R"({extenders
    {"health" {value_new {max 250.0}}}
    {"mana" {value {{value 0.0} {usemin true} {min 0.0} {usemax true} {max 1.0e9}}}}
    {"level" {maxlevel 10}}})";
const char* const BUILDING = R"({extenders {"building"} {"health" {value_new {max 1500.0}}} {"level" {maxlevel 5}}})";

struct Mission {
    Mission(int units, bool tenthFading) {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xScene::eExtender::ResetRegistry();
        xScene::RegisterScene();
        Game::RegisterEntityExtenders();
        Utility::RegisterEntityExtender<Game::Building>();
        eQuantImpl::Reset();
        Define("unit", UNIT);
        Define("hall", BUILDING);
        scene = new xScene::eScene(true);
        scene->GameMode(true);
        for (int i = 0; i < units; ++i) {
            xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("unit")).World(&scene->World());
            if (tenthFading && i % 10 == 0) Game::SoftDeleter::ScheduleDelete(unit, 1.0e6f);
        }
        for (int i = 0; i < units / 10; ++i) xEntity::eSpawn(xEntity::xRaw::eId("hall")).World(&scene->World()).Entity();
    }
    ~Mission() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    static void Define(const char* id, const char* text) {
        auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    xScene::eScene* scene = nullptr;
};

void Run(benchmark::State& state, bool tenthFading) {
    const int units = static_cast<int>(state.range(0));
    Mission mission(units, tenthFading);
    for (auto _ : state) mission.scene->Quant(16);
    state.SetItemsProcessed(state.iterations() * units);
    state.counters["units"] = units;
}

void BM_WorldQuant(benchmark::State& state) { Run(state, false); }
void BM_WorldQuantTenthFading(benchmark::State& state) { Run(state, true); }

BENCHMARK(BM_WorldQuant)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldQuantTenthFading)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
