// The quant of the buildings' visual states: 3,000 units and 300 buildings whose managers hear a
// health report every quant (falling, then rising), so that every quant matches states, passes
// the kept visuals and tries the waiting ones (their piece is never linked).
#include <benchmark/benchmark.h>

#include <vector>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityExtenders/VisialStateManager.h"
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

// These units have no visual state manager, so they get no health reports from the loop and only
// add to the work of the scene's quant.
const char* const VISUAL_BENCH_UNIT = R"({extenders {"health" {value_new {max 250.0}}} {"level" {maxlevel 10}}})";
// The three entries differ in what enables them, and only the first also has a disabling state and
// is looped. The second adds a delay and a random addition to it.
const char* const VISUAL_BENCH_HALL = R"({extenders {"building"} {"health" {value_new {max 1500.0}}}
    {"visialstatemanager"
        {desc {enable "BROKING"} {disable "IDLE"} {ref "fire"} {name "smoke"} effect looped}
        {desc {enable "BUILDING"} {ref "scaffold"} {name "dust"} effect {delay 0.5} {rndadd 1.0}}
        {desc {enable "ENTERING_HERO"} {ref "door"} {name "glow"} effect}}})";

void DefineVisualBench(const char* id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

void BM_VisualStatesQuant(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    // Clears the scene, definitions, both extender registries and the quant clock of earlier
    // benchmarks. The registrations have to follow the resets, which would otherwise wipe them,
    // and come before the definitions that name those extenders are spawned.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    xEntity::ResetExtenderRegistry();
    xScene::eExtender::ResetRegistry();
    xScene::RegisterScene();
    Game::RegisterEntityExtenders();
    Utility::RegisterEntityExtender<Game::Building>();
    eQuantImpl::Reset();
    DefineVisualBench("unit", VISUAL_BENCH_UNIT);
    DefineVisualBench("hall", VISUAL_BENCH_HALL);
    auto* scene = new xScene::eScene(true);
    scene->GameMode(true);
    for (int i = 0; i < units; ++i) xEntity::eSpawn(xEntity::xRaw::eId("unit")).World(&scene->World()).Entity();
    std::vector<Game::VisialStateManager*> managers;
    // One hall for every ten units: the registered 3,000 gives 300 managers, and fewer than ten
    // units would give none. The pointers are used only while the scene is open.
    for (int i = 0; i < units / 10; ++i)
        managers.push_back(Game::VisialStateManager::Get(xEntity::eSpawn(xEntity::xRaw::eId("hall")).World(&scene->World()).Entity()));
    bool falling = true;
    for (auto _ : state) {
        for (Game::VisialStateManager* manager : managers) {
            // Iterations alternate between the two reports: 50 as broking health in the first, 60
            // as building health in the second, then 50 again. A constant report would not keep
            // switching the states.
            if (falling)
                manager->SetBrokingHealth(50.0f);
            else
                manager->SetBuildingHealth(60.0f);
        }
        // Flipped once per quant, after the loop, so all managers hear the same kind of report in
        // one iteration.
        falling = !falling;
        scene->Quant(16);
    }
    // Items are buildings, not entities: 300 per iteration, although the timed quant runs a scene
    // of 3,300.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(managers.size()));
    state.counters["buildings"] = static_cast<double>(managers.size());
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}

BENCHMARK(BM_VisualStatesQuant)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
