// The entities under the cursor filtered by the active control while the selection control
// builds its list: 100 candidates, half of them red's and half blue's (red's enemy), for the flag
// control aiming an attack flag and the spell cast control aiming a spell at enemies (µs per
// list; the list is built whenever the pointer moves over the scene).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Diplomacy/Diplomacy.h"
#include "Game/EntitySelect/SelectionType.h"
#include "Game/gui/interface/ui_controls/FlagControl.h"
#include "Game/gui/interface/ui_controls/SpellCastControl.h"
#include "Game/gui/interface/windows/frames/MagicPanelFixture.h"
#include "bench/SampleData.h"
#include "engine/ui/SceneControl.h"

namespace {

constexpr int CANDIDATES = 100;

class TargetsScene : public MainGameWindowTest::MagicPanelFixture {
public:
    // Everything the filters need is prepared here, outside the timed loops. On false the
    // benchmark is already marked as skipped and the candidates are still empty, so callers return
    // at once.
    bool Start(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        // The name "bolt" is the one the spell benchmark later selects, and its target condition
        // "enemy" is what gives that filter something to decide.
        LoadSpells(R"(<Magic><spells><Spell><s_name>bolt</s_name><s_icon>bolt</s_icon><i_cost_money>10</i_cost_money>
            <conditions><s_target>enemy</s_target></conditions></Spell></spells></Magic>)");
        xScene::eScene::the->GameMode(true);
        if (HasFailure() || !Window().OpenInGame()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        // Each call names an ordered pair, so the relation is set once from red to blue and once
        // from blue to red.
        Game::Diplomacy::Diplomacy::Get()->SetRelation(red, blue, 1);
        Game::Diplomacy::Diplomacy::Get()->SetRelation(blue, red, 1);
        Define("bench_soldier", R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"}
            {"health" {value_new {max 100.0}}} {"ideath.unitdeath"} {"unit"}})");
        // Odd indices are blue and even ones red, which gives exactly 50 of each, interleaved so
        // that neither side forms one block in the list.
        for (int i = 0; i < CANDIDATES; ++i)
            candidates.push_back(Game::EntitySelect::MakeItem(
                Place("bench_soldier", i % 2 ? "blue" : "red", Vec3(static_cast<float>(i), 0.0f, 0.0f))));
        return true;
    }
    // The controls are deactivated and destroyed before TearDown, while the window that hands them
    // out can still be reached. This also runs after a skipped start.
    ~TargetsScene() override {
        Window().GetInteractionControls().DeactivateAll();
        xSceneControl::DestroyControls();
        TearDown();
    }
    void TestBody() override {}

    // The master list, filled once by Start. The benchmarks filter copies of it and leave it
    // unchanged.
    std::vector<Game::EntitySelect::SelectionItem> candidates;
};

void BM_FlagControlFiltersAttackTargets(benchmark::State& state) {
    TargetsScene scene;
    if (!scene.Start(state)) return;
    Game::Ui::FlagControl& flags = Game::Ui::MainGameWindow::Instance()->GetFlagControl();
    flags.StartWithType(0);
    std::size_t kept = 0;
    for (auto _ : state) {
        // FilterTargets works on the list it is given, so each pass needs a fresh copy; otherwise
        // later passes would filter a list already reduced. The copying is therefore part of the
        // measured time.
        std::vector<Game::EntitySelect::SelectionItem> list = scene.candidates;
        flags.FilterTargets(list);
        kept += list.size();
    }
    // Using the sum of the kept counts stops the compiler from dropping the results as unused.
    benchmark::DoNotOptimize(kept);
}
BENCHMARK(BM_FlagControlFiltersAttackTargets)->Unit(benchmark::kMicrosecond);

void BM_SpellCastControlFiltersTargets(benchmark::State& state) {
    TargetsScene scene;
    if (!scene.Start(state)) return;
    Game::Ui::SpellCastControl& spells = *Game::Ui::MainGameWindow::Instance()->GetInteractionControls().GetSpellCastControl();
    // The spell is named before activation, so the control starts with the spell it is to aim.
    spells.SetSpellName("bolt");
    spells.Activate();
    // Without this check a control that refused the spell would still be timed, and the figure
    // would not describe aiming. The early return is enough, as the scene's destructor does the
    // cleaning up.
    if (!spells.IsActive()) {
        state.SkipWithError("the spell did not start");
        return;
    }
    std::size_t kept = 0;
    for (auto _ : state) {
        std::vector<Game::EntitySelect::SelectionItem> list = scene.candidates;
        spells.FilterTargets(list);
        kept += list.size();
    }
    benchmark::DoNotOptimize(kept);
}
BENCHMARK(BM_SpellCastControlFiltersTargets)->Unit(benchmark::kMicrosecond);

}  // namespace
