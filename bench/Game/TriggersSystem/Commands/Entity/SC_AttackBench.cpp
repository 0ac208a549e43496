// "Attack entity" by raw types: 100 raiders of k1 sent at the buildings and units of two raw types
// of k2 among 5,000 units and 1,000 buildings of two kingdoms. Each execution gathers the targets
// (type by type, the buildings and then the kingdom's units), filters and shuffles them and gives
// every raider its order; the raiders' attack task is a stand-in that only starts, so the time is
// the command's own. Time per execution.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/RegisterAI.h"
#include "Game/AI/Task/TaskRegistry.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/TriggersSystem/RegisterTriggersSystem.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/Tags.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Scene.h"
#include "engine/script/Base.h"
#include "engine/script/Evaluate.h"
#include "engine/script/Load.h"
#include "engine/script/RegisterScript.h"

namespace {

// The spawn loops change the type with every i and the kingdom with every second i, so the four
// pairs of type and kingdom come out equal: 1,250 units and 250 buildings each. That holds only
// while both counts are multiples of four.
constexpr int RAID_UNITS = 5000;
constexpr int RAID_BUILDINGS = 1000;
constexpr int RAIDERS = 100;

// Carries the id of the attack task, so it can stand in the registry under that name. It has no
// state of its own, which is why Clone can hand out a new object instead of a copy.
class RaidTask : public Game::AI::Task {
public:
    static constexpr const char* TYPE_NAME = "AttackEntityTask";
    static constexpr const char* CLASS_NAME = "class RaidTask";
    std::unique_ptr<Task> Clone() const override { return std::make_unique<RaidTask>(); }
    const char* GetId() const override { return TYPE_NAME; }
    const char* GetTypeName() const override { return TYPE_NAME; }
    void OnStart() override { SetStatus(Game::AI::TASK_WORKING); }
};

class RaiderBehaviour : public Game::AI::Behaviour {
public:
    static constexpr const char* NAME = "behaviour.raiderbehaviour";
    RaiderBehaviour() { AddTask(GOLEM, std::make_unique<RaidTask>()); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new RaiderBehaviour; }
};

void InstallRaidType(const std::string& id, const std::string& text) {
    auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

xEntity::eEntity* SpawnRaidEntity(const char* type, const char* kingdom, int i) {
    // Places fill rows of 100, so i = 250 stands at (50, 2). Units, buildings and raiders each
    // count from 0 and therefore share the first row.
    const Vec3 at(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f);
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).Position(at).World(&xScene::eScene::the->World());
    // The result of Find is used unchecked, so each type spawned here must list
    // "entitynationality" among its extenders.
    Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return entity;
}

void MakeRaidWorld() {
    GameBench::NewGameScene();
    xScript::RegisterScript();
    Game::RegisterDeath();
    Game::RegisterAI();
    Game::RegisterSceneExtenders();
    Game::RegisterTriggersSystem();
    if (Game::AI::TaskRegistry::IsRegistered(RaidTask::TYPE_NAME)) Game::AI::TaskRegistry::Unregister(RaidTask::TYPE_NAME);
    Game::AI::TaskRegistry::RegisterTask<RaidTask>();
    Utility::RegisterEntityExtender<RaiderBehaviour>();
    GameBench::NewGameSceneKeepingRegistrations();
    // This text ends inside the extenders block. Soldier and archer add just the closing brace,
    // while the raider adds its behaviour first and then the brace; an extender added for one type
    // has to go before that brace.
    const std::string unit = R"({extenders {"unit"} {"entitynationality"} {"entityclasses" "unit"} {"health" {value_new {max 100.0}}}
        {"ideath.unitdeath"})";
    InstallRaidType("soldier", unit + "}");
    InstallRaidType("archer", unit + "}");
    InstallRaidType("raider", unit + R"( {"behaviour.raiderbehaviour"}})");
    for (const char* type : {"hall", "tower"})
        InstallRaidType(type, R"({skeleton {bone "root"}} {extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"}})");
    for (const char* name : {"k1", "k2"}) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    // The pattern repeats every four: i = 0 is a soldier of k1, 1 an archer of k1, 2 a soldier of
    // k2, 3 an archer of k2.
    for (int i = 0; i < RAID_UNITS; ++i) SpawnRaidEntity(i % 2 == 0 ? "soldier" : "archer", i % 4 < 2 ? "k1" : "k2", i);
    for (int i = 0; i < RAID_BUILDINGS; ++i) SpawnRaidEntity(i % 2 == 0 ? "hall" : "tower", i % 4 < 2 ? "k1" : "k2", i);
    // Raiders have a type of their own and belong to k1, so they add nothing to the k2 soldiers
    // and halls that the command names.
    for (int i = 0; i < RAIDERS; ++i) xEntity::Tagged(SpawnRaidEntity("raider", "k1", i), eTag("raiders"), true);
}

void BM_AttackEntityByRawTypes(benchmark::State& state) {
    MakeRaidWorld();
    // Loaded once, outside the timed loop. The two types named give 1,250 soldiers and 250 halls
    // of k2, so 1,500 targets for 100 raiders.
    auto reader = xIo::xSdl::eReader::FromText(R"({sc_attack_raw "raiders" "" "k2" "soldier hall" ""})", "script");
    std::unique_ptr<xScript::eAtom> attack = xScript::LoadCall(reader, xScript::StaticBase());
    for (auto _ : state) {
        xDda::eValue result;
        // Nothing is reset between passes, so from the second pass on the command meets raiders
        // that were already given orders.
        xScript::Evaluate(*attack, result);
        benchmark::DoNotOptimize(result);
    }
    state.counters["attackers"] = RAIDERS;
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
    Game::AI::TaskRegistry::Unregister(RaidTask::TYPE_NAME);
}
BENCHMARK(BM_AttackEntityByRawTypes)->Unit(benchmark::kMicrosecond);

}  // namespace
