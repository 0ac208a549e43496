// The cost of the questions a kingdom's interface asks of its goods, over a town of 50, 300 and
// 1,000 guilds of one kingdom: a building's price (it counts the kingdom's buildings of its type)
// and a unit's upgrade offers (every guild's seller is asked for its upgrades, each of which asks
// whether the guild could recruit the target). Calls a second in the items counter; the plan is
// the middle town of 300.
#include <benchmark/benchmark.h>

#include <string>

#include "Game/EntityExtenders/Level.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/UnitUpgradeOffers.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Nationality/EntityNationality.h"
#include "bench/Game/GameScene.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

const char* const SERVICE_GUILD = R"({skeleton {bone "root" {bone "door_p" {at 0.0 -3.0 0.0}}}}
{extenders {"building" {building_value 10.0}} {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}})";
const char* const SERVICE_TRAINEE = R"({extenders {"entitynationality"} {"unit"} {"level" {maxlevel 10}}})";

void InstallServiceDefinition(const char* id, const char* text) {
    auto definition = xIo::xSdl::eReader::FromText(text, std::string(id) + ".def");
    xEntity::xRaw::Install(xEntity::xRaw::eId(id), definition);
}

struct ServiceTown {
    explicit ServiceTown(int guilds) {
        scene = GameBench::NewGameScene();
        InstallServiceDefinition("guild", SERVICE_GUILD);
        InstallServiceDefinition("trainee", SERVICE_TRAINEE);
        InstallServiceDefinition("fighter", SERVICE_TRAINEE);
        const Game::KingdomDescriptor red(eTag("red"));
        for (int g = 0; g < guilds; ++g) {
            xEntity::eEntity* guild = xEntity::eSpawn(xEntity::xRaw::eId("guild"))
                                          .Position(Vec3(static_cast<float>(g % 40) * 10.0f, static_cast<float>(g / 40) * 10.0f, 0.0f))
                                          .World(&scene->World());
            Game::EntityNationality::Find(guild)->SetFatherland(red);
        }
        // Every guild shares the shop "guild": fighters to recruit and trainees to upgrade.
        Game::Trading::Shop* shop = Game::Trading::Shops::Get()->FindShop("guild");
        auto* fighter = Game::Trading::CommodityUnit::Cast(shop->GetPriceList(Game::Trading::CT_UNIT)->Add("fighter"));
        fighter->SetEntityName("fighter");
        fighter->CostParam().Set(Game::TreasureKeeper::FromGold(100.0f));
        auto* upgrade = Game::Trading::CommodityUnitUpgrade::Cast(shop->GetPriceList(Game::Trading::CT_UNIT_UPGRADE)->Add("training"));
        upgrade->SetBaseEntity("trainee");
        upgrade->SetTargetEntity("fighter");
        trainee = xEntity::eSpawn(xEntity::xRaw::eId("trainee")).World(&scene->World());
        Game::EntityNationality::Find(trainee)->SetFatherland(red);
        xEntity::Extender<Game::Level>(trainee)->SetLevel(3);
        building.SetEntityName("guild");
        building.CostParam().Set(Game::TreasureKeeper::FromGold(125.0f));
        scene->Quant(16);
    }
    ~ServiceTown() {
        xScene::Close();
        xEntity::xRaw::ResetDefinitions();
    }
    xScene::eScene* scene = nullptr;
    xEntity::eEntity* trainee = nullptr;
    Game::Trading::CommodityBuilding building;
};

void BM_BuildingPrice(benchmark::State& state) {
    ServiceTown town(static_cast<int>(state.range(0)));
    const Game::KingdomDescriptor red(eTag("red"));
    Game::TreasureKeeper price;
    for (auto _ : state) {
        town.building.GetPrice(price, red, nullptr);
        benchmark::DoNotOptimize(price);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildingPrice)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_UnitUpgradeOffers(benchmark::State& state) {
    ServiceTown town(static_cast<int>(state.range(0)));
    Game::Trading::UnitUpgradeOffers offers;
    for (auto _ : state) {
        Game::Trading::GetUnitUpgradeOffers(false, town.trainee, offers);
        benchmark::DoNotOptimize(offers);
    }
    if (offers.Size() != 4) state.SkipWithError("four guilds offer the training");
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UnitUpgradeOffers)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
