// The strategic campaign map over campaigns built in memory: laying the markers out (SetLevels)
// for 7, 14 and 28 levels, each call sending the property batches of all 30 markers, and the hint
// of a locked level with 0, 10 and 27 prerequisites still to complete (scale curves). The map is
// the sample skin's own window, brought up with the interface as the front end's tests do.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/Campaigns/CampaignTestSupport.h"
#include "Game/gui/InitGUI.h"
#include "Game/gui/interface/windows/FrontEndCampaignsFixture.h"
#include "Game/gui/interface/windows/StrategicMapWindow.h"
#include "bench/SampleData.h"

namespace {

using Game::Ui::StrategicMapWindow;

constexpr const char* kCampaign = "bench_map";

// The front end of the tests, brought up outside a test and taken down with this object.
class FrontEnd : public FrontEndTest::FrontEndCampaigns {
public:
    // Opens the map; false, with the benchmark skipped, when the interface did not come up (the
    // fixture's checks failed).
    bool Start(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        if (!HasFailure() && StrategicMapWindow::Instance() && StrategicMapWindow::Instance()->Show()) return true;
        state.SkipWithError("the interface did not come up");
        return false;
    }
    ~FrontEnd() override { TearDown(); }
    void TestBody() override {}

    // The campaign becomes the graph's first campaign, in place of the sample's, and the current one.
    static void Play(const Campaigns::Campaign& campaign) {
        Campaigns().CampaignAt(0).CopyFrom(campaign);
        Campaigns().SetCheckers();
        Campaigns().SelectCampaign(kCampaign);
    }
    static StrategicMapWindow& Map() { return *StrategicMapWindow::Instance(); }
};

// A campaign "bench_map" whose levels are added through the builder.
std::unique_ptr<Campaigns::Campaign> NewCampaign() {
    auto campaign = std::make_unique<Campaigns::Campaign>(Game::GetLocalizerText());
    campaign->SetName(kCampaign);
    return campaign;
}

// Level "level_<i>" placed on a grid of 7 columns over the map, with the skin's marker pictures.
Campaigns::Level& AddLevel(Campaigns::Campaign& campaign, int i, bool root) {
    Campaigns::Level& level = CampaignTest::CampaignBuilder(campaign).Level("level_" + std::to_string(i), root);
    level.locationX = 0.1f + 0.8f * static_cast<float>(i % 7) / 6.0f;
    level.locationY = 0.1f + 0.8f * static_cast<float>(i / 7) / 3.0f;
    level.levelButtonActive = campaign.charPool.Intern("but_battle_next_n");
    level.levelButtonPassed = level.levelButtonActive;
    return level;
}

void BM_StrategicMapSetLevels(benchmark::State& state) {
    FrontEnd frontEnd;
    if (!frontEnd.Start(state)) return;
    const int levels = static_cast<int>(state.range(0));
    auto campaign = NewCampaign();
    for (int i = 0; i < levels; ++i) AddLevel(*campaign, i, i == 0);
    FrontEnd::Play(*campaign);
    // The levels dealt in turn to the four sets, so every kind of marker is laid out.
    StrategicMapWindow::LevelSet completed, playable, locked, hidden;
    StrategicMapWindow::LevelSet* sets[] = {&completed, &playable, &locked, &hidden};
    Campaigns::Campaign& played = *Game::Application::Instance().GetCampaignsManager()->GetCurrentCampaign();
    for (int i = 0; i < levels; ++i) sets[i % 4]->Add(&played.LevelAt(i));

    for (auto _ : state) benchmark::DoNotOptimize(FrontEnd::Map().SetLevels(hidden, locked, completed, playable));
    state.counters["markers"] = StrategicMapWindow::kMarkers;
    state.SetItemsProcessed(state.iterations() * levels);
    state.SetComplexityN(levels);
}
BENCHMARK(BM_StrategicMapSetLevels)->Arg(7)->Arg(14)->Arg(28)->Complexity(benchmark::oN);

void BM_StrategicMapHint(benchmark::State& state) {
    FrontEnd frontEnd;
    if (!frontEnd.Start(state)) return;
    // The prerequisites are playable roots that all lead to the locked level "level_<n>".
    const int prerequisites = static_cast<int>(state.range(0));
    auto campaign = NewCampaign();
    for (int i = 0; i < prerequisites; ++i) AddLevel(*campaign, i, true);
    AddLevel(*campaign, prerequisites, prerequisites == 0);
    CampaignTest::CampaignBuilder builder(*campaign);
    const std::string locked = "level_" + std::to_string(prerequisites);
    for (int i = 0; i < prerequisites; ++i) builder.Link("level_" + std::to_string(i), {locked});
    FrontEnd::Play(*campaign);
    Campaigns::Campaign& played = *Game::Application::Instance().GetCampaignsManager()->GetCurrentCampaign();
    StrategicMapWindow::LevelSet playable, lockedSet, none;
    for (int i = 0; i < prerequisites; ++i) playable.Add(&played.LevelAt(i));
    lockedSet.Add(played.FindLevel(std::string_view(locked)));
    FrontEnd::Map().SetLevels(none, lockedSet, none, playable);
    // The locked level's marker follows the playable ones.
    GUI::BaseComponent* marker =
        GUI::Application::Instance().FindComponent(StrategicMapWindow::kWindowName, "battle_" + std::to_string(prerequisites + 1));
    GUI::BaseComponent* button = marker ? marker->FindChild("but_opened", true) : nullptr;
    if (!button) {
        state.SkipWithError("the locked level's marker is missing");
        return;
    }

    for (auto _ : state) FrontEnd::Map().ShowMissionHint(button);
    state.counters["listed"] =
        ControlsListWrap(StrategicMapWindow::kWindowName, "mission_pprereq_LIST", false).GetItemsCount();
    // The levels the hint reads: the hovered one and its prerequisites (the curve needs N > 0).
    state.SetComplexityN(prerequisites + 1);
}
BENCHMARK(BM_StrategicMapHint)->Arg(0)->Arg(10)->Arg(27)->Complexity(benchmark::oN);

}  // namespace
