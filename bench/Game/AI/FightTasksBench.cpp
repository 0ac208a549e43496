// The cost of the fighting tasks.
// - 50 against 50 on the combat level: every unit holds a zone around its start (inner radius 30,
//   outer 40) with the zone attack, which attacks enemy after enemy through its entity attack (the
//   attacker judging reach and facing each quant, pursuits on foot) and proposes again each time a
//   fight ends. Each unit thinks every 6 quanta of 16 ms. Reported: milliseconds per game second
//   (the time of one iteration), the attack paths asked for per game second (one per proposal: in
//   open ground the first candidate offered has a path) and milliseconds per quant in task code.
// - The zone attack's candidate collection of 50 patrols among 500 and 2,000 units of two kingdoms
//   spread over the level (zone radius 5 around each patrol). Reported: milliseconds per round of
//   the 50 collections.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/AttackEntityInZoneTask/AttackEntityInZoneTask.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

using namespace Game::AI;

constexpr int FIGHT_QUANTA_PER_THINK = 6;
constexpr int FIGHT_QUANTA_PER_SECOND = 62;

class FightBenchBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.fightbench";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new FightBenchBehaviour; }
};

const std::string FIGHTER_DEFINITION = std::string(R"(
{skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "p_missile" {at 0.0 0.0 1.5}}}}
{extenders {"behaviour.fightbench"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"}
           {"entitynationality"} {"entityclasses" "unit"} {"zqinventory"} {"actionmanager" {actions {action {name "test_shot"}}}}
           {"attacker"} {"ideath.unitdeath"}
           {"fsm.animationsfsm" {statework "walk" {looped} {syncnotifystart "MOVE_RESUME"} {syncnotifyfinish "MOVE_PAUSE"} {animname "walk" {count 1}}}}
           {"mover.footmover" {pathprofile "unit"} {speed 2.0 5.0 1.0} {anglespeed 180.0}}}
{radius 0.5}
{properties {"speed_property"}}
{animations {clip "idle" {length 2.0}} {clip "walk" {length 1.0}}}
{fsm {state "idle" {active} {requests "idle"} {next "walk"}} {state "walk" {active} {requests "walk" "move"} {next "idle"}} {start "idle"}}
)");

xEntity::eEntity* Fighter(const char* kingdom, const Vec3& at) {
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId("bench_fighter")).World(&xScene::eScene::the->World()).Position(at);
    if (unit) Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return unit;
}

bool LoadCombat(Game::UnitActions::ActionsDB& actions) {
    return GameBench::LoadSampleLevel("single_missions/combat", {{"bench_fighter", FIGHTER_DEFINITION.c_str()}}, [&] {
        Utility::RegisterEntityExtender<FightBenchBehaviour>();
        actions.Load();
        Game::UnitActions::ActionsDB::SetInstance(&actions);
    });
}

AttackEntityInZoneStaticParams ZoneAround(const xEntity::eEntity* unit, float inner, float outer) {
    AttackEntityInZoneStaticParams zone;
    zone.centre = unit->Position().XY();
    zone.internalRadius = inner;
    zone.externalRadius = outer;
    return zone;
}

void BM_FiftyAgainstFiftyInZones(benchmark::State& state) {
    Game::UnitActions::ActionsDB actions;
    if (!LoadCombat(actions)) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    struct Holder {
        std::unique_ptr<AttackEntityInZoneTask> task;
        AttackEntityInZoneStaticParams zone;
    };
    std::vector<Holder> holders;
    for (int i = 0; i < 100; ++i) {
        const bool red = i < 50;
        const Vec3 at(red ? -12.0f : 12.0f, -25.0f + static_cast<float>(i % 50), 0.0f);
        xEntity::eEntity* unit = Fighter(red ? "red" : "blue", at);
        if (!unit) continue;
        Holder holder{std::make_unique<AttackEntityInZoneTask>(), ZoneAround(unit, 30.0f, 40.0f)};
        holder.task->Init(unit, nullptr, nullptr);
        holders.push_back(std::move(holder));
    }
    long proposals = 0;
    double taskSeconds = 0.0;
    long quanta = 0;
    for (auto _ : state) {
        for (int quant = 0; quant < FIGHT_QUANTA_PER_SECOND; ++quant) {
            xScene::eScene::the->Quant(16);
            ++quanta;
            if (quant % FIGHT_QUANTA_PER_THINK != 0) continue;
            const auto start = std::chrono::steady_clock::now();
            for (Holder& holder : holders) {
                AttackEntityInZoneTask& task = *holder.task;
                if (!task.IsActive()) {
                    if (Task::ProposeAndApply(task, &holder.zone)) {
                        ++proposals;
                        task.Activate();
                    }
                    continue;
                }
                if (task.Update() != TASK_WORKING) task.Deactivate();
            }
            taskSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["attack_paths_per_game_s"] = static_cast<double>(proposals) / static_cast<double>(state.iterations());
    state.counters["task_ms_per_quant"] = taskSeconds * 1000.0 / static_cast<double>(quanta);
    holders.clear();
    xScene::Close();
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
}

void BM_ZoneCandidatesOfFiftyPatrols(benchmark::State& state) {
    Game::UnitActions::ActionsDB actions;
    if (!LoadCombat(actions)) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    const int units = static_cast<int>(state.range(0));
    for (int i = 0; i < units; ++i) {
        const Vec3 at(-30.0f + 60.0f * static_cast<float>(i % 50) / 50.0f, -30.0f + 60.0f * static_cast<float>(i / 50) / static_cast<float>(units / 50), 0.0f);
        Fighter(i % 2 ? "red" : "blue", at);
    }
    std::vector<std::unique_ptr<AttackEntityInZoneTask>> patrols;
    std::vector<AttackEntityInZoneStaticParams> zones;
    for (int i = 0; i < 50; ++i) {
        xEntity::eEntity* patrol = Fighter("red", Vec3(-25.0f + static_cast<float>(i), 0.5f, 0.0f));
        if (!patrol) continue;
        patrols.push_back(std::make_unique<AttackEntityInZoneTask>());
        patrols.back()->Init(patrol, nullptr, nullptr);
        zones.push_back(ZoneAround(patrol, 5.0f, 10.0f));
    }
    Task::CandidateList candidates;
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (std::size_t i = 0; i < patrols.size(); ++i) {
            candidates.clear();
            patrols[i]->CollectCandidates(&zones[i], candidates);
            found += candidates.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["candidates_per_round"] = static_cast<double>(found);
    patrols.clear();
    xScene::Close();
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
}

}  // namespace

BENCHMARK(BM_FiftyAgainstFiftyInZones)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoneCandidatesOfFiftyPatrols)->Arg(500)->Arg(2000)->Iterations(50)->Unit(benchmark::kMillisecond);
