// The production manager's quant with every queue full: 16 kingdoms with 50 selling guilds each,
// every guild with 4 recruitments whose trade orders never finish, so each quant asks all 3,200
// requests whether they are done. Microseconds per quant.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Management/ProductionManager.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Nationality/EntityNationality.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

constexpr int PRODUCTION_KINGDOMS = 16;
// Together with the four recruitments in the inner loop this gives 16 x 50 x 4 = 3,200 requests.
constexpr int PRODUCTION_SELLERS = 50;

const char* const PRODUCTION_BENCH_GUILD = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building" {building_value 10.0} {cashmachine {base}}} {"entitynationality"} {"entity_seller"}
           {"health" {value_new {max 100.0}}}})";

void BM_ProductionManagerQuantFullQueues(benchmark::State& state) {
    xScene::eScene* scene = GameBench::NewGameScene();
    auto definition = xIo::xSdl::eReader::FromText(PRODUCTION_BENCH_GUILD, "bench_guild.def");
    xEntity::xRaw::Install(xEntity::xRaw::eId("bench_guild"), definition);
    Game::Trading::Shops& shops = *Game::Trading::Shops::Get();
    shops.CreateShop("bench_guild");
    // One commodity in one shop is what all 800 guilds are asked to recruit. The cast gives access
    // to the setters that belong to units.
    auto* hero = Game::Trading::CommodityUnit::Cast(shops.FindShop("bench_guild")->GetPriceList(Game::Trading::CT_UNIT)->Add("bench_hero"));
    hero->SetEntityName("bench_hero");
    // The long production time keeps the requests pending; with a short one the queues would empty
    // during the loop and later quants would be cheaper.
    hero->ProductionTimeParam().Set(1.0e6f);
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Game::ProductionManager& production = *Game::GetProductionManager();
    int uid = 0;
    for (int k = 0; k < PRODUCTION_KINGDOMS; ++k) {
        const Game::KingdomDescriptor descriptor(eTag("k" + std::to_string(k)));
        kingdoms.AddKingdom(descriptor);
        Game::Kingdom& kingdom = *kingdoms.FindKingdom(descriptor);
        // Ample money, so that the kingdom's 200 requests are not held back by its treasury.
        kingdom.SetTreasure(Game::TreasureKeeper::MONEY, 1.0e9f);
        for (int s = 0; s < PRODUCTION_SELLERS; ++s) {
            // Each kingdom has a row of its own: guild 3 of kingdom 2 stands at (30, 20).
            xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId("bench_guild"))
                                          .Position(Vec3(static_cast<float>(s) * 10.0f, static_cast<float>(k) * 10.0f, 0.0f))
                                          .World(&scene->World());
            // The guild joins its kingdom before the requests name that kingdom as the buyer.
            Game::EntityNationality::Find(guild)->SetFatherland(descriptor);
            // The running number keeps the request ids distinct across all guilds: the first
            // request of kingdom 1 is uid-200 and the last of all is uid-3199.
            for (int r = 0; r < 4; ++r)
                production.RequestHeroRecruit(guild->ActorId(), eTag("bench_hero"), static_cast<int32_t>(kingdom.GetId()),
                                              "uid-" + std::to_string(uid++));
        }
    }
    // The manager's quant is called directly, not through the scene, so the work of the 800 guild
    // entities is not measured.
    for (auto _ : state) production.Quant(16);
    // This counts the requests made during the setup, not those still pending after the loop.
    state.counters["requests"] = static_cast<double>(uid);
    xScene::Close();
    xEntity::xRaw::ResetDefinitions();
}
BENCHMARK(BM_ProductionManagerQuantFullQueues)->Unit(benchmark::kMicrosecond);

}  // namespace
