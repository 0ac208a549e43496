// The relation test between two entities that combat, flags and orders ask all the time: each
// entity's nationality is found, then both fatherlands among the diplomacy's 16 kingdoms. One
// iteration is 1,000,000 calls over 64 entities spread across the kingdoms; items per second is
// the calls per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RegisterNationality.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int CALLS = 1000000;
constexpr int KINGDOMS = 16;
// A multiple of KINGDOMS, so the kingdoms get equal shares of 64 / 16 = 4 entities.
constexpr int ENTITIES = 64;

void BM_IsRelationBetween(benchmark::State& state) {
    Game::RegisterNationality();
    Game::RegisterKingdoms();
    Game::RegisterDiplomacy();
    auto* scene = new xScene::eScene(true);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    for (int i = 0; i < KINGDOMS; ++i) kingdoms.AddKingdom(Game::KingdomDescriptor(eTag("kingdom" + std::to_string(i))));
    Game::Diplomacy::Diplomacy& diplomacy = *Game::Diplomacy::Diplomacy::Get();
    // Starts at 1 because each kingdom is paired with the one before it: 1 with 0, 2 with 1, up to
    // 15 with 14. That makes 15 calls, and the loop doesn't close the ring between 15 and 0.
    for (int i = 1; i < KINGDOMS; ++i)
        diplomacy.SetRelation(kingdoms.GetKingdomAt(i)->GetDescriptor(), kingdoms.GetKingdomAt(i - 1)->GetDescriptor(),
                              Game::Diplomacy::ENEMY);

    auto reader = xIo::xSdl::eReader::FromText("{extenders {\"entitynationality\"}}", "soldier.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("soldier"), reader);
    std::vector<xEntity::eEntity*> entities;
    for (int i = 0; i < ENTITIES; ++i) {
        xEntity::eEntity* entity = xEntity::eSpawn(xEntity::xRaw::eId("soldier")).World(&scene->World());
        // The index wraps round the kingdoms, so entity 17 gets the kingdom at index 1, as do
        // entities 1, 33 and 49.
        Game::EntityNationality::Find(entity)->SetFatherland(kingdoms.GetKingdomAt(i % KINGDOMS)->GetDescriptor());
        entities.push_back(entity);
    }

    for (auto _ : state) {
        int enemies = 0;
        for (int call = 0; call < CALLS; ++call) {
            const xEntity::eEntity* a = entities[static_cast<size_t>(call % ENTITIES)];
            // The partner moves one entity further after each pass over the 64. Calls 0 to 63
            // compare an entity with itself; call 130 has a = 2 and b = (2 + 130) % 64 = 4. After
            // 64 * 64 = 4,096 calls every ordered pair has come up once and the pattern repeats,
            // about 244 times per iteration.
            const xEntity::eEntity* b = entities[static_cast<size_t>((call / ENTITIES + call) % ENTITIES)];
            enemies += Game::Diplomacy::Diplomacy::IsRelationBetween(a, b, Game::Diplomacy::ENEMY) ? 1 : 0;
        }
        // Handing over the sum makes the outcome of all the calls count as used, so the inner loop
        // can't be removed.
        benchmark::DoNotOptimize(enemies);
    }
    state.SetItemsProcessed(state.iterations() * CALLS);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_IsRelationBetween)->Unit(benchmark::kMillisecond);

}  // namespace
