// The entity card of the main game window on a hero with 80 items (two kinds of potion, 40 each,
// and 40 armours) and up to 10 perks of the sample's perk table: the 0.2-s refresh (Refresh
// without the header's texts, every list rewritten) and a full ShowEntity (µs). The window is the
// sample skin's own, brought up with the interface as the interface's tests do.
#include <benchmark/benchmark.h>

#include "Game/RPG/PerksDB.h"
#include "Game/gui/interface/windows/frames/EntityCardPanel.h"
#include "engine/io/Repository.h"
#include "bench/Game/gui/interface/windows/LordsBenchScene.h"

namespace {

using Game::Ui::EntityCardPanel;

class CardScene : public Bench::LordsBenchScene {
public:
    // The window open and the hero on the card; false, with the benchmark skipped, when the
    // interface did not come up.
    bool Start(benchmark::State& state) {
        if (!StartInterface(state)) return false;
        hero = PlaceEquippedLord(perks);
        Card().ShowEntity(hero);
        return true;
    }
    ~CardScene() override {
        TearDown();
        Game::PerksDB::SetInstance(nullptr);
    }
    static EntityCardPanel& Card() { return Window().GetEntityCardPanel(); }

    Game::PerksDB perks;
    xEntity::eEntity* hero = nullptr;
};

void BM_CardRefreshOfAHeroWith80Items(benchmark::State& state) {
    CardScene scene;
    if (!scene.Start(state)) return;
    for (auto _ : state) CardScene::Card().Refresh(false);
}
BENCHMARK(BM_CardRefreshOfAHeroWith80Items)->Unit(benchmark::kMicrosecond);

void BM_CardShowEntity(benchmark::State& state) {
    CardScene scene;
    if (!scene.Start(state)) return;
    for (auto _ : state) CardScene::Card().ShowEntity(scene.hero);
}
BENCHMARK(BM_CardShowEntity)->Unit(benchmark::kMicrosecond);

}  // namespace
