// The game statistics' share of a treasury change: 10,000 gold changes of the current player's
// kingdom in a mission of 4 human kingdoms, each heard by every kingdom's record (the record of
// the kingdom counts the gold earned). Items per second is treasury events per second.
#include <benchmark/benchmark.h>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "bench/Game/GameScene.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/SaveLoad/GameStatistic.h"

namespace {

void BM_GameStatisticTreasuryEvents(benchmark::State& state) {
    GameBench::NewGameScene();
    Utility::RegisterSceneExtender<Game::GameStatistic>(1);
    GameBench::NewGameSceneKeepingRegistrations();
    const char* names[] = {"k1", "k2", "k3", "k4"};
    for (const char* name : names) Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name), true));
    const Game::KingdomDescriptor k1(eTag("k1"), true);
    Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", k1));
    Game::Kingdom& kingdom = *Game::Kingdoms::Get()->FindKingdom(k1);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) kingdom.AddTreasure(Game::TreasureKeeper::MONEY, (i & 1) ? 5.0f : -4.0f);
        benchmark::DoNotOptimize(Game::GameStatistic::Get()->Find(k1)->money_count);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    xScene::Close();
}
BENCHMARK(BM_GameStatisticTreasuryEvents)->Unit(benchmark::kMillisecond);

}  // namespace
