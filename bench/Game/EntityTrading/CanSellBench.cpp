// The cost of buyers asking sellers: one quant in which 100, 500 and 2,000 buyers each ask a
// seller's CanSell for one commodity, over 50 sellers whose shops list 15 kinds x 20 commodities.
// The sellers' price lists go stale at every quant, so the first question per list rebuilds it.
// Milliseconds per quant, with the scale curve over the buyers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

constexpr int SELLERS = 50;
constexpr int PER_KIND = 20;

const char* const GUILD = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building" {building_value 10.0} {cashmachine {base}}} {"entitynationality"} {"entity_seller"}
           {"health" {value_new {max 100.0}}}})";

struct Market {
    Market() {
        scene = GameBench::NewGameScene();
        for (int s = 0; s < SELLERS; ++s) {
            const std::string name = "guild" + std::to_string(s);
            auto definition = xIo::xSdl::eReader::FromText(GUILD, name + ".def");
            xEntity::xRaw::Install(xEntity::xRaw::eId(name), definition);
            xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId(name))
                                          .Position(Vec3(static_cast<float>(s) * 10.0f, 0.0f, 0.0f))
                                          .World(&scene->World());
            Game::Trading::EntitySeller* seller = Game::Trading::GetEntitySeller(guild);
            Game::Trading::Shop* shop = seller->GetShop();
            for (int kind = 0; kind < Game::Trading::CT_COUNT; ++kind)
                for (int c = 0; c < PER_KIND; ++c)
                    shop->GetPriceList(kind)->Add("good" + std::to_string(c))->CostParam().Set(Game::TreasureKeeper::FromGold(10.0f));
            sellers.push_back(seller);
        }
        for (int c = 0; c < PER_KIND; ++c) tags.emplace_back("good" + std::to_string(c));
    }
    ~Market() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    xScene::eScene* scene = nullptr;
    std::vector<Game::Trading::EntitySeller*> sellers;
    std::vector<eTag> tags;
};

void BM_CanSellPerQuant(benchmark::State& state) {
    const int buyers = static_cast<int>(state.range(0));
    Market market;
    const Game::TreasureKeeper purse = Game::TreasureKeeper::FromGold(100.0f);
    int yes = 0;
    for (auto _ : state) {
        market.scene->Quant(16);
        for (int b = 0; b < buyers; ++b) {
            Game::Trading::EntitySeller& seller = *market.sellers[static_cast<size_t>(b % SELLERS)];
            const int kind = (b / SELLERS) % Game::Trading::CT_COUNT;
            yes += seller.CanSell(market.tags[static_cast<size_t>(b % PER_KIND)], kind, purse);
        }
    }
    benchmark::DoNotOptimize(yes);
    state.SetComplexityN(buyers);
}
BENCHMARK(BM_CanSellPerQuant)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
