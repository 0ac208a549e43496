// The cost of the town's working units on the combat level among 300 red houses: 100 sheltering
// units (50 peasants, 50 tax collectors) asking their exit conditions every 2.5 s of game time
// while no building needs repair and no till holds enough duty (so every probe scans every
// house and finds nothing), reported as the time spent per game second; and one CollectCandidates
// of the collect task over the 300 houses, every one holding duty, in microseconds.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/AI/Behaviours/PeasantBehaviour.h"
#include "Game/AI/Behaviours/TaxerBehaviour.h"
#include "Game/AI/Tasks/CollectDutyTask/CollectDutyTask.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/CashMachine.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Unit.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

using namespace Game::AI;

constexpr int DUTY_HOUSES = 300;
constexpr int DUTY_WORKERS = 100;
constexpr float DUTY_PROBE_PERIOD = 2.5f;

const char* const DUTY_HOUSE = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
    {extenders {"building" {cashmachine {base {acceptablecards {tax "taxer"}}}}} {"home"} {"entitynationality"}
               {"entityclasses" "building"} {"health" {value_new {max 100.0} {current 100.0}}}})";
const char* const DUTY_PEASANT = R"({extenders {"unit"} {"entitynationality"} {"entityclasses" "unit" "peasant"}
                                {"behaviour.peasantbehaviour"}})";
const char* const DUTY_TAXER = R"({extenders {"unit" {taxcashcard {cangetfromcard} {canputtocard} {classes "taxer"}}} {"entitynationality"}
                              {"entityclasses" "unit" "taxer"} {"behaviour.taxerbehaviour"}})";

struct DutyTown {
    DutyTown() {
        loaded = GameBench::LoadSampleLevel("single_missions/combat",
                                            {{"bench_house", DUTY_HOUSE}, {"bench_peasant", DUTY_PEASANT}, {"bench_taxer", DUTY_TAXER}}, [] {});
        if (!loaded) return;
        for (int i = 0; i < DUTY_HOUSES; ++i) houses.push_back(GameBench::BringRed("bench_house", Vec3(4.0f * static_cast<float>(i % 20), 4.0f * static_cast<float>(i / 20), 0.0f)));
        for (int i = 0; i < DUTY_WORKERS; ++i) {
            xEntity::eEntity* unit = GameBench::BringRed(i % 2 ? "bench_taxer" : "bench_peasant", Vec3(2.0f, 2.0f * static_cast<float>(i), 0.0f));
            Game::Unit::SetOwnerBuilding(unit, houses[static_cast<std::size_t>(i)]);
            workers.push_back(unit);
        }
    }
    ~DutyTown() { xScene::Close(); }
    // Every till at the gold, every mood full (nothing to mend).
    void SetTills(float gold) {
        for (xEntity::eEntity* house : houses) {
            Game::Building::GetCashMachine(house)->GetAccount(0)->Set(Game::TreasureKeeper::MONEY, gold);
            Game::Building::FromEntity(house)->GetBrownie().SetMood(100.0f);
        }
    }

    bool loaded = false;
    std::vector<xEntity::eEntity*> houses;
    std::vector<xEntity::eEntity*> workers;
};

void BM_ShelteredWorkersProbingTheirExits(benchmark::State& state) {
    DutyTown town;
    if (!town.loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    town.SetTills(0.0f);
    const PeasantBehaviour::GoSafetyBuidingExitCondition peasantExit;
    const TaxerBehaviour::GoSafetyBuidingExitCondition taxerExit;
    int leaving = 0;
    // One iteration is one probing period: every sheltering unit asks once.
    for (auto _ : state)
        for (std::size_t i = 0; i < town.workers.size(); ++i)
            leaving += (i % 2 ? taxerExit.IsMet(town.workers[i]) : peasantExit.IsMet(town.workers[i])) ? 1 : 0;
    if (leaving) state.SkipWithError("a unit found work");
    // Seconds of work per second of game time (shown with its prefix: "1.5m" is 1.5 ms).
    state.counters["per_game_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * DUTY_PROBE_PERIOD, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CollectDutyCandidatesAmongHouses(benchmark::State& state) {
    DutyTown town;
    if (!town.loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    town.SetTills(500.0f);
    CollectDutyTask collect;
    collect.Init(town.workers[1], nullptr, nullptr);
    Task::CandidateList candidates;
    for (auto _ : state) {
        candidates.clear();
        collect.CollectCandidates(nullptr, candidates);
    }
    if (candidates.size() != static_cast<std::size_t>(DUTY_HOUSES)) state.SkipWithError("not every house was a candidate");
    state.counters["us_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ShelteredWorkersProbingTheirExits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectDutyCandidatesAmongHouses)->Unit(benchmark::kMicrosecond);
