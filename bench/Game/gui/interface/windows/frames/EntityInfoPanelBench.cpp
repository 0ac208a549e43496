// The selection panel's 0.2-s refresh (ShowSelection of the same selection, unchanged), as the
// main game window runs it while a selection lasts (µs per refresh): a hero with 80 items (two
// kinds of potion, 40 each, and 40 armours) and up to 10 perks of the sample's perk table, and a
// castle of the player with its residents rows and a visitor.
#include <benchmark/benchmark.h>

#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Home.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/RPG/PerksDB.h"
#include "Game/gui/interface/windows/frames/EntityInfoPanel.h"
#include "Game/gui/interface/windows/utils/SelectedEntityInfo.h"
#include "bench/Game/gui/interface/windows/LordsBenchScene.h"

namespace {

using Game::Ui::EntityInfoPanel;

class InfoScene : public Bench::LordsBenchScene {
public:
    // The window open and the entity shown; false, with the benchmark skipped, when the
    // interface did not come up.
    bool Start(benchmark::State& state, bool castle) {
        if (!StartInterface(state)) return false;
        if (castle) {
            Define("bench_info_castle", R"({extenders {"building" {castlecashmachine {base}}} {"entityclasses" "building" "castle"}
                {"entitynationality"} {"health" {value_new {max 500.0}}} {"home"}})");
            shown = Place("bench_info_castle", "red");
            Game::FindExtender<Game::Home>(shown)->AddVisitor(PlaceLord("m1"));
        } else {
            shown = PlaceEquippedLord(perks);
        }
        selection.Set(Game::EntitySelect::MakeItem(shown));
        Panel().ShowSelection(selection, selection.GetKind(), true);
        return true;
    }
    ~InfoScene() override {
        TearDown();
        Game::PerksDB::SetInstance(nullptr);
    }
    static EntityInfoPanel& Panel() { return Window().GetEntityInfoPanel(); }
    void Refresh() { Panel().ShowSelection(selection, selection.GetKind(), false); }

    Game::PerksDB perks;
    Game::Ui::SelectedEntityInfo selection;
    xEntity::eEntity* shown = nullptr;
};

void BM_InfoRefreshOfAHeroWith80ItemsAnd10Perks(benchmark::State& state) {
    InfoScene scene;
    if (!scene.Start(state, false)) return;
    for (auto _ : state) scene.Refresh();
}
BENCHMARK(BM_InfoRefreshOfAHeroWith80ItemsAnd10Perks)->Unit(benchmark::kMicrosecond);

void BM_InfoRefreshOfACastle(benchmark::State& state) {
    InfoScene scene;
    if (!scene.Start(state, true)) return;
    for (auto _ : state) scene.Refresh();
}
BENCHMARK(BM_InfoRefreshOfACastle)->Unit(benchmark::kMicrosecond);

}  // namespace
