// The party manager panel's pool, built on every periodic update (0.2 s) while the panel is open:
// a gathering tavern with 100 heroes that answered its call, half of them within the gather
// radius, two of them picked (µs per build).
#include <benchmark/benchmark.h>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/RegisterAI.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

constexpr int RESPONDERS = 100;

// The text is parsed from memory; id + ".def" is only the name given to the reader. Each
// definition must be installed before eSpawn asks for the same id.
void InstallPartyDefinition(const char* id, const char* text) {
    auto reader = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
}

void BM_PartyPoolOfAHundredResponders(benchmark::State& state) {
    xScene::eScene* scene = GameBench::NewGameScene();
    Game::RegisterAI();
    // This second call replaces the scene pointer taken before RegisterAI, so the tavern and the
    // heroes must go into the world of this scene, not of the first.
    scene = GameBench::NewGameSceneKeepingRegistrations();
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("k1"), true));
    InstallPartyDefinition("bench_tavern", R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
        {"entityclasses" "building"} {"building" {building_value 40.0}} {"parts_builder"}})");
    InstallPartyDefinition("bench_hero", R"({extenders {"entitynationality" {fatherland {kingdomdescriptor "k1"}} {havefatherland true}}
        {"entityclasses" "unit" "hero"}})");
    xEntity::eEntity* tavern = xEntity::eSpawn(xEntity::xRaw::eId("bench_tavern")).Position(Vec3()).World(&scene->World()).Entity();
    // A failed spawn gives a null tavern, which is turned into a null builder here, so the single
    // check below covers both a missing entity and a missing extender.
    Game::AI::PartsBuilder* builder = tavern ? Game::FindExtender<Game::AI::PartsBuilder>(tavern) : nullptr;
    if (!builder) {
        state.SkipWithError("the tavern has no party builder");
        return;
    }
    builder->ActivateCasting();
    // Even heroes stand from 1.0 (i = 0) to 10.8 (i = 98) along x, odd ones from 21 (i = 1) to 119
    // (i = 99), which makes 50 near and 50 far.
    for (int i = 0; i < RESPONDERS; ++i) {
        // Every other hero stands beyond the radius.
        const float distance = (i % 2 == 0) ? 1.0f + static_cast<float>(i) * 0.1f : 20.0f + static_cast<float>(i);
        xEntity::eEntity* hero =
            xEntity::eSpawn(xEntity::xRaw::eId("bench_hero")).Position(Vec3(distance, 0.0f, 0.0f)).World(&scene->World()).Entity();
        builder->AddHero(hero);
        // The two members are hero 0 at distance 1 and hero 1 at distance 21, so the picked pair
        // has one hero from each half.
        if (i < 2) builder->AddMember(hero->ActorId(), i);
    }
    std::size_t pooled = 0;
    for (auto _ : state) {
        const auto pool = Game::Ui::PartyManagerPanel::BuildPool(tavern);
        pooled = pool.size();
        benchmark::DoNotOptimize(pool.data());
    }
    // Reports the size of the last pool built, so that a change in who gets pooled shows up beside
    // the time.
    state.counters["pool"] = static_cast<double>(pooled);
    // The scene is closed before the definitions its entities were spawned from are reset.
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_PartyPoolOfAHundredResponders)->Unit(benchmark::kMicrosecond);

}  // namespace
