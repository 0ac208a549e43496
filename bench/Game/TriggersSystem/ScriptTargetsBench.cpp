// The raw gathering of the mission-script commands: 10 raw types (5 of units, 5 of buildings) asked
// over 1,000, 5,000 and 20,000 units of four kingdoms and 1,000 buildings, of 10 types each.
// "sc_delete_entity_class" gathers for one kingdom (each matching building is asked its kingdom);
// "sc_link_fx_raw" runs whole, in a mode that changes nothing, so its time is the gathering of
// every kingdom's units and the buildings plus the bone each target would take.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace {

constexpr int BUILDINGS = 1000;
constexpr int TYPES = 10;
constexpr const char* KINGDOMS[] = {"k1", "k2", "k3", "k4"};
// Five unit types and five building types of the ten of each.
constexpr const char* ASKED = "unit0 unit2 unit4 unit6 unit8 hall1 hall3 hall5 hall7 hall9";

void Install(const std::string& id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

xEntity::eEntity* SpawnFor(const std::string& type, const char* kingdom, int i) {
    const Vec3 at(static_cast<float>(i % 200), static_cast<float>(i / 200), 0.0f);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).Position(at).World(&xScene::eScene::the->World());
    Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return entity;
}

void MakeWorld(int units) {
    GameBench::NewGameScene();
    for (int t = 0; t < TYPES; ++t) {
        Install("unit" + std::to_string(t), R"({skeleton {bone "root" {bone "head_fx_point"}}}
            {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"}})");
        Install("hall" + std::to_string(t), R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"}})");
    }
    for (const char* name : KINGDOMS) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    for (int i = 0; i < units; ++i) SpawnFor("unit" + std::to_string(i % TYPES), KINGDOMS[(i / TYPES) % 4], i);
    for (int i = 0; i < BUILDINGS; ++i) SpawnFor("hall" + std::to_string(i % TYPES), KINGDOMS[(i / TYPES) % 4], i);
}

void Finish() {
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}

void BM_DeleteEntityClassGathering(benchmark::State& state) {
    MakeWorld(static_cast<int>(state.range(0)));
    const Game::TriggerSystem::RawTypes types = Game::TriggerSystem::ParseRawTypes(ASKED);
    std::size_t gathered = 0;
    for (auto _ : state) {
        Game::TriggerSystem::ScriptTargets targets;
        targets.AddUnitsOfTypes(types, "k2", nullptr);
        targets.AddBuildingsOfTypes(types, "k2", nullptr);
        gathered = targets.Size();
        benchmark::DoNotOptimize(gathered);
    }
    state.counters["targets"] = static_cast<double>(gathered);
    Finish();
}
BENCHMARK(BM_DeleteEntityClassGathering)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_LinkFxRawGathering(benchmark::State& state) {
    xScript::RegisterScript();
    Game::RegisterTriggersSystem();
    MakeWorld(static_cast<int>(state.range(0)));
    // Mode 3 changes nothing on the targets.
    auto reader = xIo::xSdl::eReader::FromText(std::string(R"({sc_link_fx_raw ")") + ASKED + R"(" "" 3 "hero_glow" ""})", "script");
    const std::unique_ptr<xScript::eAtom> atom = xScript::LoadCall(reader, xScript::StaticBase());
    for (auto _ : state) {
        xDda::eValue result;
        xScript::Evaluate(*atom, result);
    }
    Finish();
}
BENCHMARK(BM_LinkFxRawGathering)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
