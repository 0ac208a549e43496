// The terms that test the world: 100 trigger conditions (the terms' atoms in turn: annihilation of
// types, tags and a name, arrival by type, tag count and kingdom, building upgrade, health, level,
// gold, flag exist and autolaunch) evaluated once each over 500, 2,000 and 5,000 entities (nine
// units of two kingdoms to one building; every tenth tagged "guard"; a zone "gate" holding a
// corner of them). The time is per round of the 100; each term looks at the world as it is.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Death/RegisterDeath.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/NameManager.h"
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

namespace {

constexpr const char* CONDITION_TERMS[] = {
    R"({SC_Annihilation "soldier hall" "k2"})",
    R"({SC_TagAnnihilation "guard"})",
    R"({SC_AllTagAnnihilation "guard"})",
    R"({SC_NameAnnihilation "boss"})",
    R"({SC_NamedEntityObserver "gate" "soldier"})",
    R"({SC_TaggedEntityObserver "gate" "guard" 5})",
    R"({SC_PlayerUnitEntityObserver "gate" "k1"})",
    R"({sc_building_upgrade_class "hall" 1 1000000 "" "k1"})",
    R"({SC_check_health ">=" "guard" 50.0})",
    R"({sc_check_level_raw "soldier" 99 "k2"})",
    R"({st_check_player_gold "k1" ">=" 100})",
    R"({sc_flag_exist_raw 0 "soldier hall" "gate" 0.0 "k1"})",
    R"({SC_Autolaunch})",
};

void InstallTermsType(const std::string& id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

void MakeTermsWorld(int entities) {
    GameBench::NewGameScene();
    xScript::RegisterScript();
    Game::RegisterDeath();
    Game::RegisterSceneExtenders();
    Game::RegisterTriggersSystem();
    GameBench::NewGameSceneKeepingRegistrations();
    InstallTermsType("soldier", R"({skeleton {bone "root"}} {extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"}
        {"health" {value_new {max 100.0}}} {"level" {maxlevel 10}} {"ideath.unitdeath"}})");
    InstallTermsType("hall", R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"}})");
    for (const char* name : {"k1", "k2"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    for (int i = 0; i < entities; ++i) {
        const Vec3 at(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f);
        xEntity::eEntity* entity =
            xEntity::eSpawn(xEntity::xRaw::eId(i % 10 == 9 ? "hall" : "soldier")).Position(at).World(&xScene::eScene::the->World());
        Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(i % 2 == 0 ? "k1" : "k2")));
        if (i % 10 == 0) xEntity::Tags(entity, {eTag("guard")});
        if (i == entities / 2) Game::NameManager::Get()->Rename(entity, "", "boss");
    }
    xHelper::eMissionZones::Get()->Add(eTag("gate"), Vec3(10.0f, 10.0f, 0.0f), 8.0f);
}

void BM_ConditionTerms(benchmark::State& state) {
    MakeTermsWorld(static_cast<int>(state.range(0)));
    std::vector<std::unique_ptr<xScript::eAtom>> conditions;
    constexpr std::size_t KINDS = sizeof CONDITION_TERMS / sizeof CONDITION_TERMS[0];
    for (std::size_t i = 0; i < 100; ++i) {
        auto reader = xIo::xSdl::eReader::FromText(CONDITION_TERMS[i % KINDS], "script");
        conditions.push_back(xScript::LoadCall(reader, xScript::StaticBase()));
    }
    for (auto _ : state)
        for (const auto& condition : conditions) {
            xDda::eValue result;
            xScript::Evaluate(*condition, result);
            benchmark::DoNotOptimize(result);
        }
    state.counters["terms"] = 100;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_ConditionTerms)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
