// The main game window's hint panel (µs per hint): the refresh of a shown hint of a building good
// whose list has 16 prerequisite lines (tag parse, subscribers, prerequisite texts, localization),
// and the commodity hint of a unit upgrade asked for a unit, which scans the scene's 200
// buildings for a seller of its kingdom offering the upgrade. The window is the sample skin's
// own, brought up with the interface as the interface's tests do.
#include <benchmark/benchmark.h>

#include <string>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseComponents/PropertyValue.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Messages/MessageTypes.h"
#include "Game/Buildings/PrerequisiteInfo.h"
#include "Game/gui/interface/windows/frames/CommodityHint.h"
#include "Game/gui/interface/windows/frames/HintContent.h"
#include "Game/gui/interface/windows/frames/HintPanel.h"
#include "bench/Game/gui/interface/windows/LordsBenchScene.h"

namespace {

// A building good's hint with its 16 prerequisite lines, half of them unmet.
class SixteenPrerequisites : public Game::Ui::IGUIHintSubscriber {
public:
    SixteenPrerequisites() {
        for (int i = 0; i < Game::PrerequisiteInfoList::CAPACITY; ++i)
            m_list.Append({i % 2 ? Game::PT_BUILDING : Game::PT_PRICE, static_cast<float>(i + 1), "castle", i % 2 == 0});
    }
    bool Accepts(GUI::BaseComponent*) override { return true; }
    bool Fill(Game::Ui::HintContent& content) override {
        content.name = "#castle_name";
        content.about = "#castle_desc";
        Game::Ui::AppendPrerequisiteTexts(m_list, content, nullptr);
        return true;
    }

private:
    Game::PrerequisiteInfoList m_list;
};

class HintScene : public Bench::LordsBenchScene {
public:
    bool Start(benchmark::State& state) { return StartInterface(state); }
    ~HintScene() override { TearDown(); }
    static Game::Ui::MainGameWindow& MainWindow() { return Window(); }
    static xEntity::eEntity* PlaceAt(const char* definition, float x) { return Place(definition, "red", {x, 0.0f, 0.0f}); }
};

void BM_HintRefreshOfABuildingGoodWith16Prerequisites(benchmark::State& state) {
    HintScene scene;
    if (!scene.Start(state)) return;
    Game::Ui::HintPanel panel(&HintScene::MainWindow());
    panel.AddGUIHintSubscriber(new SixteenPrerequisites);
    Game::Ui::HintSettings settings;
    settings.updateTime = 1000.0f;
    panel.UseSettings(settings);
    panel.SetActive(true);
    GUI::BaseComponent* button = GUI::Application::Instance().FindComponent("GAME_WINDOW", "game_day_text");
    button->SetPropertyValue("tag", GUI::PropertyValue("hotkey{B}"));
    panel.OnInputMessage(GUI::MT_MOUSEENTER, button);
    panel.Update(0.05f);
    for (auto _ : state) panel.Refresh();
}
BENCHMARK(BM_HintRefreshOfABuildingGoodWith16Prerequisites)->Unit(benchmark::kMicrosecond);

void BM_UnitUpgradeHintScanning200Buildings(benchmark::State& state) {
    HintScene scene;
    if (!scene.Start(state)) return;
    for (int i = 0; i < 200; ++i) HintScene::PlaceAt("hall_lords", static_cast<float>(i) * 10.0f);
    xEntity::eEntity* hero = HintScene::PlaceAt("hero_lord", -10.0f);
    for (auto _ : state) {
        Game::Ui::HintContent content;
        benchmark::DoNotOptimize(Game::Ui::FillCommodityHint(hero, "hero_lord_upgrade", content, true));
    }
}
BENCHMARK(BM_UnitUpgradeHintScanning200Buildings)->Unit(benchmark::kMicrosecond);

}  // namespace
