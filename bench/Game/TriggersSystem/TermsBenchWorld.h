#pragma once
// The world the benchmarks of the mission-script terms evaluate their conditions in: a scene in
// game mode with the terms registered, kingdoms k1 and k2, soldiers ("soldier": a unit with health,
// level and death) and halls ("hall": a building), every `buildingEvery`-th entity a hall, owners
// alternating, every tenth entity tagged "guard", the middle one named "boss", the zone "gate"
// round (10, 10) holding a corner of them; and the round that evaluates compiled conditions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Death/RegisterDeath.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/EntityExtenders/NameManager.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/MissionZones.h"
#include "engine/scene/Scene.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace TermsBench {

inline void InstallType(const std::string& id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

inline void MakeWorld(int entities, int buildingEvery) {
    GameBench::NewGameScene();
    xScript::RegisterScript();
    Game::RegisterDeath();
    Game::RegisterSceneExtenders();
    Game::RegisterTriggersSystem();
    GameBench::NewGameSceneKeepingRegistrations();
    InstallType("soldier", R"({skeleton {bone "root"}} {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"}
        {"health" {value_new {max 100.0}}} {"level" {maxlevel 10}} {"ideath.unitdeath"}})");
    InstallType("hall", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"}})");
    for (const char* name : {"k1", "k2"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    for (int i = 0; i < entities; ++i) {
        const Vec3 at(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f);
        const bool hall = i % buildingEvery == buildingEvery - 1;
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(hall ? "hall" : "soldier")).Position(at).World(&xScene::eScene::the->World());
        Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(i % 2 == 0 ? "k1" : "k2")));
        if (i % 10 == 0) xEntity::Tags(entity, {eTag("guard")});
        if (i == entities / 2) Game::NameManager::Get()->Rename(entity, "", "boss");
    }
    xHelper::eMissionZones::Get()->Add(eTag("gate"), Vec3(10.0f, 10.0f, 0.0f), 8.0f);
}

// `count` conditions compiled from the texts in turn, each evaluated once a round.
template <std::size_t N>
void EvaluateRounds(benchmark::State& state, const char* const (&texts)[N], std::size_t count) {
    std::vector<std::unique_ptr<xScript::eAtom>> conditions;
    for (std::size_t i = 0; i < count; ++i) {
        auto reader = xIo::xSdl::eReader::FromText(texts[i % N], "script");
        conditions.push_back(xScript::LoadCall(reader, xScript::StaticBase()));
    }
    for (auto _ : state)
        for (const auto& condition : conditions) {
            xDda::eValue result;
            xScript::Evaluate(*condition, result);
            benchmark::DoNotOptimize(result);
        }
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}

}  // namespace TermsBench
