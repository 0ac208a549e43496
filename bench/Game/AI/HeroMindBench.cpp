// The heroes' minds at scale: on the combat level, 200 red heroes with the heroes' behaviour
// (ladders, bidding, the hero target manager scoring every candidate) live among 300 blue
// monsters, 30 of which carry red's attack reward, and 60 buildings (red's homes and blue's
// targets); the heroes are made parties of four by the parts observer. The scene runs 60 s of
// game time in quanta of 16 ms. Reported: the mean and the 99th percentile of milliseconds per
// quant.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Game/AI/Parts/PartsObserver.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "Game/Units/Unit.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

// Times each quant of one long simulated battle in which heroes choose their own tasks. The
// benchmark loads the level, then places the buildings, the monsters with their attack flags and
// the heroes, in that order, because each hero is given one of the red homes already standing. The
// timed loop only drives the scene and stores one duration per quant, from which the counters are
// worked out after the loop. The kingdoms, the parts observer and the scene are global objects
// that the level load must have put in place before anything is spawned.
constexpr int MIND_HEROES = 200;
constexpr int MIND_MONSTERS = 300;
constexpr int MIND_FLAGS = 30;
constexpr int MIND_BUILDINGS = 60;
// 60,000 ms divided by 16 gives exactly 3,750 quanta, with no remainder lost.
constexpr int MIND_QUANTA = 60 * 1000 / 16;

// With a view radius of 20, the front row of heroes at y = -8 starts 18 away from the first
// monsters at y = 10, while the back row at y = -15 starts 25 away.
const char* const MIND_HERO = R"(
{skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "head_fx_point"} {bone "p_missile" {at 0.0 0.0 1.5}}}}
{extenders {"behaviour.herobehaviour"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"} {"level" {maxlevel 10}}
           {"entitynationality"} {"entityclasses" "unit" "hero"} {"zqinventory"} {"actionmanager" {actions {action {name "test_shot"}}}}
           {"attacker"} {"ideath.unitdeath"} {"motivator" {max_tasks {work 4} {relaxation 2}}}
           {"zqsensor" {viewradius 20.0} {visors {"EnemyVisor"} {"AllyVisor"}}}
           {"mover.footmover" {pathprofile "unit"} {speed 2.0 5.0 1.0} {anglespeed 180.0}}}
{radius 0.5}
{properties {"speed_property"}}
)";
// Lists no behaviour, sensor, attacker or mover, so the monsters serve as candidates and targets
// while the heroes do the thinking.
const char* const MIND_MONSTER = R"(
{skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}}}}
{extenders {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"} {"entitynationality"} {"entityclasses" "unit" "monster"}
           {"entityprimecost" {cost 50.0}} {"ideath.unitdeath"}}
{radius 0.5}
)";
// Both sides share this definition; the kingdom passed to MindSpawn decides whether a building is
// a home or a target.
const char* const MIND_BUILDING = R"(
{skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"entitynationality"} {"entityclasses" "building"} {"building" {cashmachine {base {acceptablecards {tax "hero"} {personal "hero"}}}}}
           {"health" {value_new {max 500.0}}} {"entityprimecost" {cost 200.0}} {"ideath.unitdeath"}}
{radius 2.0}
)";

// Needs a current scene, and a definition that lists "entitynationality", since the result of Find
// is used unchecked. Returns null when the spawn fails, which callers must test.
xEntity::eEntity* MindSpawn(const char* type, const char* kingdom, const Vec3& at) {
    xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Position(at);
    if (entity) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return entity;
}

void BM_HeroMindsSixtySeconds(benchmark::State& state) {
    Game::UnitActions::ActionsDB actions;
    const bool loaded = GameBench::LoadSampleLevel(
        "single_missions/combat", {{"bench_mind_hero", MIND_HERO}, {"bench_mind_monster", MIND_MONSTER}, {"bench_mind_building", MIND_BUILDING}}, [&] {
            Game::RegisterFlags();
            actions.Load();
            Game::UnitActions::ActionsDB::SetInstance(&actions);
        });
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    Game::Kingdom* red = kingdoms ? kingdoms->FindKingdom(Game::KingdomDescriptor(eTag("red"))) : nullptr;
    Game::AI::PartsObserver* parts = Game::AI::PartsObserver::Get();
    if (!loaded || !red || !parts) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    // The thirty prizes of 100 come to 3,000, far below this sum.
    red->SetTreasure(Game::TreasureKeeper::MONEY, 1.0e6f);
    std::vector<xEntity::eEntity*> homes;
    for (int i = 0; i < MIND_BUILDINGS; ++i) {
        // Even numbers are red at y = -28 and odd numbers blue at y = 28, so building 3 is blue at
        // x = -10.
        const bool own = i % 2 == 0;
        xEntity::eEntity* building = MindSpawn("bench_mind_building", own ? "red" : "blue",
                                               Vec3(-28.0f + 6.0f * static_cast<float>(i % 10), own ? -28.0f : 28.0f, 0.0f));
        if (own && building) homes.push_back(building);
    }
    // Fifty columns by six rows, from y = 10 to y = 15. The flags go to the first 30, so they all
    // lie in the row nearest the heroes.
    for (int i = 0; i < MIND_MONSTERS; ++i) {
        xEntity::eEntity* monster =
            MindSpawn("bench_mind_monster", "blue", Vec3(-25.0f + static_cast<float>(i % 50), 10.0f + static_cast<float>(i / 50), 0.0f));
        if (monster && i < MIND_FLAGS)
            if (Game::Flags::Flag* flag = Game::Flags::AttachOrderFlag(*red, monster, Game::Flags::KIND_ATTACK))
                Game::Flags::PlaceOrderWithPrize(*red, *flag, 100.0f);
    }
    Game::AI::PartyData party;
    for (int i = 0; i < MIND_HEROES; ++i) {
        xEntity::eEntity* hero =
            MindSpawn("bench_mind_hero", "red", Vec3(-25.0f + static_cast<float>(i % 25), -15.0f + static_cast<float>(i / 25), 0.0f));
        if (!hero) continue;
        // Homes are handed out in turn: with all 30 standing, hero 30 shares the home of hero 0.
        if (!homes.empty()) Game::Unit::SetOwnerBuilding(hero, homes[static_cast<std::size_t>(i) % homes.size()]);
        party.AddMember(hero, i % 4);
        // Heroes 0 to 3 fill slots 0 to 3 and the fourth closes the party; starting from an empty
        // PartyData keeps those members out of the next one.
        if (i % 4 == 3) {
            parts->CreateParty(Game::KingdomDescriptor(eTag("red")), party);
            party = Game::AI::PartyData();
        }
    }
    std::vector<double> quantMs;
    // Room for the whole run is taken here, so the vector does not grow inside the timed
    // iteration.
    quantMs.reserve(MIND_QUANTA);
    for (auto _ : state) {
        quantMs.clear();
        // The scene is checked before each quant, so the run ends early if it has gone; the mean
        // then divides by the quanta really run.
        for (int quant = 0; quant < MIND_QUANTA && xScene::eScene::the; ++quant) {
            const auto start = std::chrono::steady_clock::now();
            xScene::eScene::the->Quant(16);
            quantMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Without samples the mean would divide by zero and size() - 1 would wrap round.
    if (!quantMs.empty()) {
        double sum = 0.0;
        for (double ms : quantMs) sum += ms;
        std::vector<double> sorted = quantMs;
        std::sort(sorted.begin(), sorted.end());
        state.counters["mean_ms_per_quant"] = sum / static_cast<double>(quantMs.size());
        // For 3,750 samples the index is 3712, which leaves 37 slower quanta above it.
        state.counters["p99_ms_per_quant"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    }
    // The scene closes while the actions still exist. The instance pointer is then cleared because
    // it refers to a local of this function.
    xScene::Close();
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
}

}  // namespace

// The level is populated once, outside the loop, so a second iteration would carry on the same
// battle instead of starting a new one.
BENCHMARK(BM_HeroMindsSixtySeconds)->Iterations(1)->Unit(benchmark::kMillisecond);
