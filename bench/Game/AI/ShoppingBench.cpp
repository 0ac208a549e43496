// The cost of a hero's shopping decisions on the combat level: a red hero carrying 80 items (40
// health potions and 40 enchants) who wants armour, weapons, enchants and health potions, among
// 1, 5 or 20 red shops that each sell 20 enchants he already carries (so every choice walks every
// need and every list, and finds nothing). Reported: microseconds per ChooseCommodity (one shop)
// and per CollectCandidates of the purchase task (all shops). The hero's type has no decoration
// record, so each evaluation writes its console lines; the console's chain is cut at the display
// meanwhile, so that the debug log's file writes are not measured.
// Set TARVANE_SAMPLE_DATA to the sample data folder, or run from the repository root.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/AI/Purchaser/Purchaser.h"
#include "Game/AI/Tasks/PurchaseTask/PurchaseTask.h"
#include "Game/EntityTrading/Commodities/CommodityItem.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/PriceList.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/InventoryItems/Bottle/HealthPotion.h"
#include "Game/InventoryItems/Enchant.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/ZQInventory.h"
#include "bench/Game/AI/WalkingLevel.h"
#include "engine/core/ConsoleOutput.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace {

using namespace Game::AI;

constexpr int CARRIED_ENCHANTS = 40;
constexpr int SOLD_ENCHANTS = 20;

const char* const SHOPPER = R"({extenders {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"}
                                                  {treasurekeeper "money" 1000.0}}}
                                {"entitynationality"} {"entityclasses" "unit" "hero"} {"zqinventory"}})";
const char* const SHOP = R"({skeleton {bone "root" {bone "door_p" {at 3.0 0.0 0.0}}}}
    {extenders {"building" {cashmachine {base {acceptablecards {personal "hero"}}}}} {"entity_seller"}
               {"entitynationality"} {"entityclasses" "building"} {"health" {value_new {max 100.0} {current 100.0}}}})";

struct Market {
    explicit Market(int count) {
        loaded = GameBench::LoadSampleLevel("single_missions/combat", {{"bench_shopper", SHOPPER}, {"bench_shop", SHOP}}, [] {});
        if (!loaded) return;
        auto reader = xIo::xSdl::eReader::FromText("{typenecessity {armour max} {weapon high} {enchant_attack high} {potion_health medium 60}}",
                                                   "bench_shopper.def");
        purchaser.Load(reader);
        hero = GameBench::BringRed("bench_shopper", Vec3());
        Game::ZQInventory& inventory = *Game::ZQInventory::FromEntity(hero);
        for (int i = 0; i < CARRIED_ENCHANTS; ++i) {
            auto enchant = std::make_unique<Game::Enchant>();
            enchant->SetName(eTag("e" + std::to_string(i)));
            enchant->SetType(Game::Enchant::TYPE_HELP);
            inventory.AddItem(std::move(enchant));
            auto potion = std::make_unique<Game::HealthPotion>();
            potion->SetPrice(Game::TreasureKeeper::FromGold(5.0f));
            inventory.AddItem(std::move(potion));
        }
        for (int i = 0; i < count; ++i) shops.push_back(GameBench::BringRed("bench_shop", Vec3(4.0f * static_cast<float>(i), 10.0f, 0.0f)));
        using namespace Game::Trading;
        // Shops of one kind share their goods.
        Shop& goods = *GetEntitySeller(shops.front())->GetShop();
        for (int i = 0; i < SOLD_ENCHANTS; ++i) {
            const std::string name = "e" + std::to_string(i);
            auto* enchant = static_cast<CommodityItem*>(goods.GetPriceList(CT_ENCHANT)->Add(name));
            enchant->ItemParam().Set(eTag(name));
            enchant->CostParam().Set(Game::TreasureKeeper::FromGold(10.0f));
            enchant->SetEnabled(true);
        }
        for (xEntity::eEntity* shop : shops) GetEntitySeller(shop)->RebuildPriceList(CT_ENCHANT);
        task.Init(hero, &purchaser, nullptr);
        log = xConsole::GetLog();
        xConsole::SetOutput(xConsole::GetDisplay(), nullptr);
    }
    ~Market() {
        if (log) xConsole::SetOutput(xConsole::GetDisplay(), log);
        xScene::Close();
    }

    bool loaded = false;
    xConsole::eOutput* log = nullptr;
    Purchaser purchaser;
    xEntity::eEntity* hero = nullptr;
    std::vector<xEntity::eEntity*> shops;
    PurchaseTask task;
};

void BM_ChooseCommodityInAShopOfCarriedGoods(benchmark::State& state) {
    Market market(static_cast<int>(state.range(0)));
    if (!market.loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    int kind = -1;
    eTag tag;
    bool chosen = false;
    for (auto _ : state)
        for (xEntity::eEntity* shop : market.shops) chosen = market.purchaser.ChooseCommodity(market.hero, shop, kind, tag) || chosen;
    if (chosen) state.SkipWithError("something was chosen");
    state.counters["us_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(market.shops.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PurchaseCandidatesAmongShops(benchmark::State& state) {
    Market market(static_cast<int>(state.range(0)));
    if (!market.loaded) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    Task::CandidateList candidates;
    for (auto _ : state) {
        candidates.clear();
        market.task.CollectCandidates(nullptr, candidates);
    }
    if (!candidates.empty()) state.SkipWithError("a shop of carried goods was a candidate");
    state.counters["us_per_call"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_ChooseCommodityInAShopOfCarriedGoods)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PurchaseCandidatesAmongShops)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);
