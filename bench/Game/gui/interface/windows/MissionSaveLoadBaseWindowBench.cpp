// The load window's list of saves: FillGameSaveList over 50, 500 and 5,000 saves, half single and
// half campaign saves of the profile's campaign, in scan order with scattered times (scale curve;
// the sorting by time and the filter by kind dominate). The saves are made on the disk once per
// size and read by the profile's save manager, as the front-end tests do.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Game/gui/interface/windows/MissionLoadWindow.h"
#include "Game/gui/interface/windows/SaveWindowsFixture.h"
#include "bench/SampleData.h"

namespace {

using FrontEndTest::SaveSpec;
using Game::Ui::MissionLoadWindow;

class SaveListFrontEnd : public FrontEndTest::SaveWindows {
public:
    bool Start(benchmark::State& state, int saves) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (HasFailure() || !MissionLoadWindow::Instance()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        std::vector<SaveSpec> specs;
        for (int i = 0; i < saves; ++i)
            specs.push_back({"save" + std::to_string(i), i % 2 ? SaveSpec::CAMPAIGN : SaveSpec::SINGLE, (i * 37) % 60, (i * 611) % 1000});
        MakeSaves(specs);
        MissionLoadWindow::Instance()->OpenWith(MissionLoadWindow::GDOM_MENU, 1);
        return !HasFailure();
    }
    ~SaveListFrontEnd() override { TearDown(); }
    void TestBody() override {}
    static Game::SaveLoad::SaveLoadManager& ProfileSaves() { return Saves(); }
};

void BM_FillGameSaveList(benchmark::State& state) {
    SaveListFrontEnd frontEnd;
    if (!frontEnd.Start(state, static_cast<int>(state.range(0)))) return;
    MissionLoadWindow& window = *MissionLoadWindow::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(window.FillGameSaveList(SaveListFrontEnd::ProfileSaves()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillGameSaveList)->Arg(50)->Arg(500)->Arg(5000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
