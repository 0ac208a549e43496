// The cost of a hero's proposal for an attack reward: 200 red heroes on the combat level each ask
// their AttackQuest for a proposal once per think among 100 blue monsters that carry red's attack
// order. Best case: the monsters stand in open ground and the first candidate offered has an
// attack path (one path query per think). Worst case: no path anywhere - the heroes' foot mover
// plans every path as usual and then answers that none leads there, so every candidate is
// offered and refused (100 planned queries per think; on the sample's open maps the foot mover
// always finds some path, falling back to an inexact one). Reported: microseconds per think (one
// Propose) and the proposals per think.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Chassis/FootMover.h"
#include "Game/AI/Tasks/Quest/AttackQuest.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/Flags/FlagKind.h"
#include "Game/Flags/FlagOperations.h"
#include "Game/Flags/RegisterFlags.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Units/Actions/ActionsDB.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace {

using namespace Game::AI;

constexpr int QUEST_HEROES = 200;
constexpr int QUEST_TARGETS = 100;

class QuestBenchBehaviour : public Behaviour {
public:
    static constexpr const char* NAME = "behaviour.questbench";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new QuestBenchBehaviour; }
};

// A fighter; its mover is filled in.
// The foot mover of a world where no path leads anywhere: it plans, then refuses.
class NoPathFootMover : public FootMover {
public:
    static constexpr const char* NAME = "mover.benchnopath";
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new NoPathFootMover; }
    bool IsExactPathExist(int handle) override {
        FootMover::IsExactPathExist(handle);
        return false;
    }
};

const std::string QUEST_FIGHTER_DEFINITION = std::string(R"(
{skeleton {bone "root" {bone "chest_fx_point" {at 0.0 0.0 1.2}} {bone "p_missile" {at 0.0 0.0 1.5}}}}
{extenders {"behaviour.questbench"} {"health" {value_new {max 100.0} {current 100.0}}} {"rpgmodule"} {"unit"}
           {"entitynationality"} {"entityclasses" "unit"} {"zqinventory"} {"actionmanager" {actions {action {name "test_shot"}}}}
           {"attacker"} {"ideath.unitdeath"}
           {"MOVER" {pathprofile "unit"} {speed 2.0 5.0 1.0} {anglespeed 180.0}}}
{radius 0.5}
{properties {"speed_property"}}
)");

std::string QuestFighterDefinition(const char* mover) {
    std::string text = QUEST_FIGHTER_DEFINITION;
    text.replace(text.find("MOVER"), 5, mover);
    return text;
}

xEntity::eEntity* QuestFighter(const char* type, const char* kingdom, const Vec3& at) {
    xEntity::eEntity* unit = xEntity::eSpawn(xEntity::xRaw::eId(type)).World(&xScene::eScene::the->World()).Position(at);
    if (unit) Game::EntityNationality::Find(unit)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
    return unit;
}

// The heroes' proposals, one per hero per iteration; the heroes walk with the mover.
void RunQuestProposals(benchmark::State& state, const char* heroMover) {
    Game::UnitActions::ActionsDB actions;
    const std::string monster = QuestFighterDefinition(FootMover::NAME);
    const std::string heroes = QuestFighterDefinition(heroMover);
    const bool loaded = GameBench::LoadSampleLevel("single_missions/combat",
                                                   {{"bench_quest_monster", monster.c_str()}, {"bench_quest_hero", heroes.c_str()}}, [&] {
        Game::RegisterFlags();
        Utility::RegisterEntityExtender<QuestBenchBehaviour>();
        Utility::RegisterEntityExtender<NoPathFootMover>();
        actions.Load();
        Game::UnitActions::ActionsDB::SetInstance(&actions);
    });
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    Game::Kingdom* red = kingdoms ? kingdoms->FindKingdom(Game::KingdomDescriptor(eTag("red"))) : nullptr;
    if (!loaded || !red) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    red->SetTreasure(Game::TreasureKeeper::MONEY, 1.0e6f);
    for (int i = 0; i < QUEST_TARGETS; ++i) {
        xEntity::eEntity* monster = QuestFighter("bench_quest_monster", "blue", Vec3(20.0f, -25.0f + 0.5f * static_cast<float>(i), 0.0f));
        if (Game::Flags::Flag* flag = monster ? Game::Flags::AttachOrderFlag(*red, monster, Game::Flags::KIND_ATTACK) : nullptr)
            Game::Flags::PlaceOrderWithPrize(*red, *flag, 10.0f);
    }
    std::vector<std::unique_ptr<AttackQuest>> quests;
    for (int i = 0; i < QUEST_HEROES; ++i) {
        xEntity::eEntity* hero = QuestFighter("bench_quest_hero", "red", Vec3(-20.0f + static_cast<float>(i % 20), -20.0f + static_cast<float>(i / 20), 0.0f));
        if (!hero) continue;
        quests.push_back(std::make_unique<AttackQuest>());
        quests.back()->Init(hero, nullptr, nullptr);
    }
    long proposals = 0;
    for (auto _ : state) {
        for (auto& quest : quests)
            if (quest->Propose(nullptr)) ++proposals;
    }
    const double thinks = static_cast<double>(state.iterations()) * static_cast<double>(quests.size());
    state.counters["us_per_think"] = benchmark::Counter(thinks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["proposals_per_think"] = static_cast<double>(proposals) / thinks;
    quests.clear();
    xScene::Close();
    Game::UnitActions::ActionsDB::SetInstance(nullptr);
}

void BM_AttackQuestProposalsWithPaths(benchmark::State& state) { RunQuestProposals(state, FootMover::NAME); }
void BM_AttackQuestProposalsWithoutAnyPath(benchmark::State& state) { RunQuestProposals(state, NoPathFootMover::NAME); }

}  // namespace

BENCHMARK(BM_AttackQuestProposalsWithPaths)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttackQuestProposalsWithoutAnyPath)->Iterations(2)->Unit(benchmark::kMillisecond);
