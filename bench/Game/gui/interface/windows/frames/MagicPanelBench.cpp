// The magic panel's step while cool-downs run: 30 tracked spells (each with a price and a
// cool-down, half of them cooling, a kingdom that can pay half of them) set active and tinted
// from a two-stop gradient (µs per step; it runs on every multiplayer step while a cool-down runs).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Game/Magic/CulldownManager.h"
#include "Game/gui/interface/windows/frames/MagicPanelFixture.h"
#include "bench/SampleData.h"

namespace {

constexpr int TRACKED = 30;

class ThirtySpellsScene : public MainGameWindowTest::MagicPanelFixture {
public:
    bool Start(benchmark::State& state) {
        setenv("TARVANE_SAMPLE_DATA", Bench::SampleData(), 0);
        SetUp();
        std::string spells = "<Magic><spells>";
        for (int i = 0; i < TRACKED; ++i) {
            const std::string name = "spell_" + std::to_string(i);
            spells += "<Spell><s_name>" + name + "</s_name><s_icon>" + name + "</s_icon><i_cost_money>" + std::to_string(10 * (i + 1)) +
                      "</i_cost_money><conditions><s_target>any</s_target><f_culldownTime>60</f_culldownTime></conditions></Spell>";
        }
        LoadSpells(spells + "</spells></Magic>");
        Game::Magic::SpellBook& book = Game::PlayerManager::Get()->GetCurrentPlayer()->GetSpellBook();
        for (int i = 0; i < TRACKED; ++i) book.AddSpell(eTag(("spell_" + std::to_string(i)).c_str()));
        if (HasFailure() || !Window().OpenInGame()) {
            state.SkipWithError("the interface did not come up");
            return false;
        }
        Game::Ui::MagicPanelGradient::Instance().AddStop(255, 0, 0, 255, 0.0f);
        Game::Ui::MagicPanelGradient::Instance().AddStop(0, 255, 0, 255, 100.0f);
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 150.0f);
        Panel().Refresh();
        for (int i = 0; i < TRACKED; i += 2) Game::Magic::CulldownManager::Get()->Start(eTag(("spell_" + std::to_string(i)).c_str()));
        Wait(20000);
        return Panel().TrackedCount() == TRACKED;
    }
    ~ThirtySpellsScene() override { TearDown(); }
    void TestBody() override {}
};

void BM_MagicPanelUpdatesThirtySpells(benchmark::State& state) {
    ThirtySpellsScene scene;
    if (!scene.Start(state)) {
        state.SkipWithError("the panel does not track 30 spells");
        return;
    }
    for (auto _ : state) Game::Ui::MainGameWindow::Instance()->GetMagicPanel().UpdateSpells(150.0f);
}
BENCHMARK(BM_MagicPanelUpdatesThirtySpells)->Unit(benchmark::kMicrosecond);

}  // namespace
