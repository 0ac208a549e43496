// The bars over units: one UpdateAll over 100 to 1,000 units and 100 buildings, every bar placed,
// sized and filled (the scale curve, µs).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/gui/interface/bars/SceneBars.h"
#include "Game/gui/interface/windows/LordsFixture.h"
#include "bench/SampleData.h"

namespace {

using Game::Ui::SceneBars;

// A test fixture used without a test runner: the empty TestBody lets it be instantiated, and SetUp
// and TearDown are called by hand from Start and the destructor.
class BarsScene : public MainGameWindowTest::LordsFixture {
public:
    bool Start(benchmark::State& state, int units) {
        // The last argument 0 keeps a value already set in the environment, so a caller can point
        // the benchmark at other data.
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        Utility::RegisterSceneExtender<SceneBars>(1);
        xScene::Close();
        new xScene::eScene(true);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        Define("bench_bar_unit", R"({extenders {"entitynationality"} {"entityclasses" "unit"} {"unit"} {"ideath.unitdeath"}
            {"health" {value_new {max 100.0}}} {"mana" {value {{value 5.0} {usemin true} {min 0.0} {usemax true} {max 10.0}}}}})");
        Define("bench_bar_hall", R"({extenders {"entitynationality"} {"building"} {"ideath.buildingdeath"}
            {"health" {value_new {max 600.0}}}})");
        // No runner reports the fixture's failed checks here, so they are turned into a skipped
        // benchmark; the caller must then return before its loop.
        if (HasFailure() || !Window().OpenInGame() || !SceneBars::Get()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        for (int i = 0; i < units; ++i) {
            // Even units are blue and odd ones red, in rows of 100: unit 250 is blue and stands at
            // x 50, y 2. Even 1,000 units fill only rows 0 to 9, clear of the halls at y 50.
            xEntity::eEntity* unit = Place("bench_bar_unit", i % 2 ? "red" : "blue", Vec3(static_cast<float>(i % 100), static_cast<float>(i / 100), 0.0f));
            SceneBars::Get()->AddOrRefresh(unit, SceneBars::KIND_UNIT);
        }
        for (int i = 0; i < 100; ++i) {
            xEntity::eEntity* hall = Place("bench_bar_hall", "red", Vec3(static_cast<float>(i), 50.0f, 0.0f));
            SceneBars::Get()->AddOrRefresh(hall, SceneBars::KIND_BUILDING);
        }
        return true;
    }
    ~BarsScene() override { TearDown(); }
    void TestBody() override {}
};

void BM_SceneBarsUpdateAll(benchmark::State& state) {
    BarsScene scene;
    if (!scene.Start(state, static_cast<int>(state.range(0)))) return;
    for (auto _ : state) SceneBars::Get()->UpdateAll(true);
    state.SetComplexityN(state.range(0));
}
// The range gives 100 and 1,000, and 300 adds a point between them. N counts units only: the 100
// halls are a constant share, so N = 100 means 200 entities given bars. Without a named curve the
// library picks the best fit.
BENCHMARK(BM_SceneBarsUpdateAll)->RangeMultiplier(10)->Range(100, 1000)->Arg(300)->Complexity()->Unit(benchmark::kMicrosecond);

}  // namespace
