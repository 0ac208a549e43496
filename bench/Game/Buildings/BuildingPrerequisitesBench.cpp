// The cost of building prerequisites: Check of a 16-entry requirement against towns of 50, 200 and
// 800 buildings (the kingdom's buildings are collected, then every entry searched), and
// IsAchievable over chains of 1 to 16 building types, each type's second upgrade needing the next
// type at level 3.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/Game/GameScene.h"
#include "Game/Buildings/BuildingPrerequsity.h"
#include "Game/Buildings/UpgradeEventData.h"
#include "Game/Buildings/UpgradePrerequsities.h"
#include "Game/Buildings/Upgrades.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

// Puts two questions to a building requirement, over types named guild0 to guild15. Check runs
// against a Town, a scene of red buildings dealt out evenly among the types. IsAchievable runs
// with no buildings at all: an offer finder answers for every type, and a Chain object handles the
// prerequisites request by adding the next type as a further need.
constexpr int TYPES = 16;

const char* const GUILD = R"({extenders {"building"} {"entitynationality"} {"ideath.buildingdeath"}
           {"health" {value_new {max 100.0} {current 100.0}}}
           {"upgrades" {available {{health 1.0}} {{health 1.0}}}}})";

// Chain::HandleEvent cuts off the five letters of the prefix to get the number back, so the two
// must change together.
std::string TypeName(int i) { return "guild" + std::to_string(i); }

std::vector<Game::BuildingPrerequsity::Offer> EveryTypeOffered(const xEntity::xRaw::eId&) { return {{true, 3}}; }

struct Town {
    explicit Town(int count) {
        scene = GameBench::NewGameScene();
        Game::RegisterDeath();
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("red")));
        for (int t = 0; t < TYPES; ++t) {
            auto reader = xIo::xSdl::eReader::FromText(GUILD, TypeName(t) + ".def");
            xEntity::xRaw::Install(xEntity::xRaw::eId(TypeName(t)), reader);
        }
        for (int i = 0; i < count; ++i) {
            // Types are dealt in turn, thirty buildings to a row: building 47 is a guild15 at
            // (170, 10). Even the smallest town, of 50, holds at least three of each type.
            xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId(TypeName(i % TYPES)))
                                          .Position(Vec3(static_cast<float>(i % 30) * 10.0f, static_cast<float>(i / 30) * 10.0f, 0.0f))
                                          .World(&scene->World());
            Game::EntityNationality::Find(guild)->SetFatherland(Game::KingdomDescriptor(eTag("red")));
            // Stays null in a town of 0, which is fine for the chain benchmark as it never reads
            // it.
            if (!first) first = guild;
        }
    }
    ~Town() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    xScene::eScene* scene = nullptr;
    xEntity::eEntity* first = nullptr;
};

// Each guild type's second upgrade (to level 3) needs the next type at level 3, up to the chain's end.
class Chain : public eEventable {
public:
    explicit Chain(int length) : m_length(length) { SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, true); }
    ~Chain() override { SetHandler(Game::Upgrades::EV_REQUEST_PREREQUISITES, false); }
    void HandleEvent(const eEvent& event) override {
        auto* data = event.DataAs<Game::UpgradePrerequisitesEventData>();
        // The level counts from 0 here, so 1 means the second upgrade; other requests pass with
        // their prerequisites untouched.
        if (!data || !data->building || data->level != 1) return;
        const std::string& type = data->building->RawId().Text();
        const int index = std::stoi(type.substr(5));
        // The last type adds no need, which ends the chain: with length 6, guild5 is the end, and
        // with length 1 guild0 needs nothing more. Length must not exceed TYPES, or a type that
        // was not installed would be named.
        if (index + 1 < m_length) data->prerequisites->Buildings().SetText(TypeName(index + 1) + "_3");
    }

private:
    int m_length;
};

void BM_CheckSixteenEntries(benchmark::State& state) {
    Town town(static_cast<int>(state.range(0)));
    std::string text;
    // Gives "guild0_1 guild1_1 " and so on, one entry for each type, parted by spaces.
    for (int t = 0; t < TYPES; ++t) text += TypeName(t) + "_1 ";
    Game::BuildingPrerequsity needs;
    needs.SetText(text);
    for (auto _ : state) benchmark::DoNotOptimize(needs.Check(false, town.first));
}
BENCHMARK(BM_CheckSixteenEntries)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_AchievableChain(benchmark::State& state) {
    Town town(0);
    // The finder is shared by all requirements, so it is set before the first question and cleared
    // after the loop, lest it stay in force for later benchmarks.
    Game::BuildingPrerequsity::SetOfferFinder(&EveryTypeOffered);
    // Declared after the town, so it is destroyed first and removes its handler before the scene
    // closes.
    const Chain chain(static_cast<int>(state.range(0)));
    Game::BuildingPrerequsity needs;
    needs.SetText(TypeName(0) + "_3");
    for (auto _ : state) benchmark::DoNotOptimize(needs.IsAchievable());
    Game::BuildingPrerequsity::SetOfferFinder(nullptr);
}
BENCHMARK(BM_AchievableChain)->DenseRange(1, 16, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
