// The castle's build menu answered through the selection: a treasury change of the player's
// kingdom (which makes the menu check its offers again) followed by the offers of a castle group
// of 20 buildings (µs per change; the game sees about one change a second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Game/EntitySelect/SelectionType.h"
#include "Game/EntityTrading/Commodities/CommodityEntity.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "bench/SampleData.h"

namespace {

using Game::Ui::SelectedEntityInfo;

constexpr int CASTLE_GROUP = 20;

class CastleMenuScene : public MainGameWindowTest::LordsFixture {
public:
    // Brings up the interface, defines the castle, fills its shop and selects a placed castle. On
    // false the state is already marked as skipped, so the caller must return without entering its
    // loop.
    bool Start(benchmark::State& state) {
        // The last argument 0 keeps a value already set in the environment, so another sample
        // folder can be chosen from outside. It is set before SetUp so that the fixture can find
        // it.
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (HasFailure() || !Window().OpenInGame()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        Define("bench_castle", R"({extenders {"entitynationality"} {"entity_seller"} {"health" {value_new {max 100.0}}}
                                               {"building" {building_value 10.0}} {"ideath.buildingdeath"}})");
        auto& shops = *Game::Trading::Shops::Get();
        shops.CreateShop("bench_castle");
        for (int i = 0; i < CASTLE_GROUP; ++i) {
            // The benchmark rebuilds these names to ask for each offer, so both places must keep
            // the same prefix and numbering.
            const std::string name = "bench_house_" + std::to_string(i);
            // The cast gives null both when Add returns null and when the offer is of another
            // type; either way the run is skipped.
            auto* offer = dynamic_cast<Game::Trading::CommodityEntity*>(
                shops.FindShop("bench_castle")->GetPriceList(Game::Trading::CT_BUILDING)->Add(name.c_str()));
            if (!offer) {
                state.SkipWithError("no building offer");
                return false;
            }
            offer->SetEntityName(name);
            // The amounts passed to FromGold rise by 10 per offer, from 10 for the first to 200
            // for the twentieth.
            offer->CostParam().Set(Game::TreasureKeeper::FromGold(10.0f * static_cast<float>(i + 1)));
            offer->MaxCountParam().Set(-1);
        }
        selection.Set(Game::EntitySelect::MakeItem(Place("bench_castle", "red")));
        return true;
    }
    // No test runner drives this object, so the destructor does the TearDown that pairs with the
    // SetUp in Start.
    ~CastleMenuScene() override { TearDown(); }
    // The treasury change the menu answers (7000172).
    static void SetGold(float gold) { Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, gold); }
    void TestBody() override {}

    SelectedEntityInfo selection;
};

void BM_CastleGroupOnATreasuryChange(benchmark::State& state) {
    CastleMenuScene scene;
    if (!scene.Start(state)) return;
    float gold = 100.0f;
    int enabled = 0;
    for (auto _ : state) {
        // The amount differs from the previous one on every pass: 101, 102, up to 151, then back
        // to 50 and up again.
        gold = gold > 150.0f ? 50.0f : gold + 1.0f;
        CastleMenuScene::SetGold(gold);
        for (int i = 0; i < CASTLE_GROUP; ++i) {
            float price = -1.0f;
            // The comparison adds 0 or 1. The sum is handed to DoNotOptimize after the loop so
            // that the answers count as used.
            enabled += scene.selection.CanBuild(eTag(("bench_house_" + std::to_string(i)).c_str()), price) == SelectedEntityInfo::Enabled;
        }
    }
    benchmark::DoNotOptimize(enabled);
}
BENCHMARK(BM_CastleGroupOnATreasuryChange)->Unit(benchmark::kMicrosecond);

}  // namespace
