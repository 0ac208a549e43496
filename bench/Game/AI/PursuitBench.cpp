// The cost of pursuing and attacking.
// - 200 units pursue one walker across the walking level (64 x 64, a wall across the middle) in
//   16 ms quanta, each thinking every 6 quanta: with the pursuit's rule (a new path only when the
//   target moved by more than a fifth of the way left plus half a unit), and re-pathing at every
//   think (a walk that never halts given the target's position each time). Reported: milliseconds
//   per game second (the time of one iteration), path searches per game second, and for the rule
//   their ratio to re-pathing at every think.
// - 200, 1,000 and 2,000 active attackers on the combat level, each switched on against an enemy
//   out of reach, so each quant it chooses its action and measures the distance (with their units'
//   behaviours thinking). Reported: milliseconds per quant, and how many read out of reach at the
//   end.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Game/AI/Attacker.h"
#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Tasks/PursueStaticParams.h"
#include "Game/AI/Tasks/PursueTask.h"
#include "Game/AI/Tasks/WalkStaticParams.h"
#include "Game/AI/Tasks/WalkTask.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

using namespace Game::AI;

constexpr int PURSUIT_QUANTA_PER_THINK = 6;
constexpr int PURSUIT_QUANTA_PER_SECOND = 62;

xEntity::eEntity* PursuitWalker(const Vec3& at) {
    return xEntity::eSpawn(xEntity::xRaw::eId("bench_walker")).World(&xScene::eScene::the->World()).Position(at);
}

// The runner, walking from the west of the wall to the east; the pursuers spread over the west.
xEntity::eEntity* StartRunner() {
    xEntity::eEntity* runner = PursuitWalker(Vec3(6.0f, 30.0f, 0.0f));
    if (eIMover* mover = FindMover(runner)) {
        const int handle = mover->CreatePathHandle();
        mover->SetPathDestination(handle, Vec2(60.0f, 30.0f));
        mover->FindPath(handle);
        mover->Move(handle);
    }
    return runner;
}

Vec3 PursuerPlace(int i) {
    return Vec3(1.0f + 1.2f * static_cast<float>(i % 20), 2.0f + 6.0f * static_cast<float>(i / 20), 0.0f);
}

void BM_PursuitWithTheRepathRule(benchmark::State& state) {
    if (!GameBench::LoadWalkingLevel()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    const int units = static_cast<int>(state.range(0));
    xEntity::eEntity* runner = StartRunner();
    std::vector<std::unique_ptr<PursueTask>> pursuits;
    for (int i = 0; i < units; ++i) {
        auto pursue = std::make_unique<PursueTask>();
        pursue->Init(PursuitWalker(PursuerPlace(i)), nullptr, nullptr);
        PursueStaticParams params;
        params.target = runner;
        params.info.distance = 1.0f;
        params.isInfinity = true;
        pursue->SetParams(&params, nullptr);
        pursue->Activate();
        pursuits.push_back(std::move(pursue));
    }
    long searches = units;
    long thinks = 0;
    for (auto _ : state) {
        for (int quant = 0; quant < PURSUIT_QUANTA_PER_SECOND; ++quant) {
            xScene::eScene::the->Quant(16);
            if (quant % PURSUIT_QUANTA_PER_THINK != 0) continue;
            ++thinks;
            for (auto& pursue : pursuits) {
                const Vec2 before = pursue->Position();
                pursue->Update();
                if (pursue->Position() != before) ++searches;
            }
        }
    }
    const double seconds = static_cast<double>(state.iterations());
    state.counters["searches_per_game_s"] = static_cast<double>(searches) / seconds;
    state.counters["ratio_to_every_think"] = static_cast<double>(searches) / static_cast<double>(units * (thinks + 1));
    pursuits.clear();
    xScene::Close();
}

void BM_PursuitRepathingEveryThink(benchmark::State& state) {
    if (!GameBench::LoadWalkingLevel()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    const int units = static_cast<int>(state.range(0));
    xEntity::eEntity* runner = StartRunner();
    std::vector<std::unique_ptr<WalkTask>> walks;
    auto repath = [&](WalkTask& walk) {
        walk.Deactivate();
        const WalkStaticParams params(runner->Position().XY(), 1.0f, false);
        walk.SetParams(&params, nullptr);
        walk.Activate();
    };
    for (int i = 0; i < units; ++i) {
        auto walk = std::make_unique<WalkTask>();
        walk->Init(PursuitWalker(PursuerPlace(i)), nullptr, nullptr);
        repath(*walk);
        walks.push_back(std::move(walk));
    }
    long searches = units;
    for (auto _ : state) {
        for (int quant = 0; quant < PURSUIT_QUANTA_PER_SECOND; ++quant) {
            xScene::eScene::the->Quant(16);
            if (quant % PURSUIT_QUANTA_PER_THINK != 0) continue;
            for (auto& walk : walks) {
                repath(*walk);
                ++searches;
            }
        }
    }
    state.counters["searches_per_game_s"] = static_cast<double>(searches) / static_cast<double>(state.iterations());
    walks.clear();
    xScene::Close();
}

// A behaviour without tasks: the attacker asks whether its unit's behaviour is locked.
class IdleBenchBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.idlebench";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new IdleBenchBehaviour; }
};

const char* const ATTACKER_BENCH_ARCHER = R"(
{skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "p_missile" {at 0.0 0.0 1.5}}}}
{extenders {"behaviour.idlebench"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"}
           {"entitynationality"} {"entityclasses" "unit"} {"zqinventory"} {"actionmanager" {actions {action {name "test_shot"}}}}
           {"attacker"}})";

xEntity::eEntity* BenchArcher(const char* kingdom, const Vec3& at) {
    xEntity::eEntity* archer = xEntity::eSpawn(xEntity::xRaw::eId("bench_archer")).World(&xScene::eScene::the->World()).Position(at);
    if (archer) Game::EntityNationality::Find(archer)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return archer;
}

void BM_ActiveAttackers(benchmark::State& state) {
    Game::UnitActions::ActionsDB actions;
    const bool loaded = GameBench::LoadSampleLevel("single_missions/combat", {{"bench_archer", ATTACKER_BENCH_ARCHER}}, [&] {
        Utility::RegisterEntityExtender<IdleBenchBehaviour>();
        actions.Load();
        Game::UnitActions::ActionsDB::SetInstance(&actions);
    });
    if (!loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    const int units = static_cast<int>(state.range(0));
    std::vector<xEntity::eEntity*> targets;
    std::vector<Game::Attacker*> attackers;
    for (int i = 0; i < 20; ++i) targets.push_back(BenchArcher("blue", Vec3(28.0f, -30.0f + 3.0f * static_cast<float>(i), 0.0f)));
    for (int i = 0; i < units; ++i) {
        const Vec3 at(-30.0f + 0.5f * static_cast<float>(i % 40), -30.0f + 60.0f * static_cast<float>(i / 40) / 50.0f, 0.0f);
        Game::Attacker* attacker = Game::Attacker::FromEntity(BenchArcher("red", at));
        attacker->SetTarget(targets[static_cast<std::size_t>(i) % targets.size()], Game::Attacker::HARM);
        attacker->Activate();
        attackers.push_back(attacker);
    }
    for (auto _ : state) xScene::eScene::the->Quant(16);
    int outOfReach = 0;
    for (const Game::Attacker* attacker : attackers) outOfReach += attacker->GetStatus() == Game::Attacker::OutOfReach ? 1 : 0;
    state.counters["out_of_reach"] = outOfReach;
    xScene::Close();
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
}

}  // namespace

BENCHMARK(BM_PursuitWithTheRepathRule)->Arg(200)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PursuitRepathingEveryThink)->Arg(200)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActiveAttackers)->Arg(200)->Arg(1000)->Arg(2000)->Iterations(100)->Unit(benchmark::kMillisecond);
