// The entity list of the main game window on 40 heroes of the player's kingdom that are fighting:
// each quant a health event of one of them refills the heroes' list (fills per second as items
// per second, µs per fill); and the event log's Add at its capacity (the oldest entry dropped
// each time). The window is the sample skin's own, brought up as the interface's tests do.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/gui/interface/windows/frames/EntityListPanel.h"
#include "Game/gui/interface/windows/frames/EventLogPanel.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"
#include "engine/scene/Scene.h"
#include "bench/Game/gui/interface/windows/LordsBenchScene.h"

namespace {

using Game::Ui::EntityListPanel;

class ListScene : public Bench::LordsBenchScene {
public:
    bool Start(benchmark::State& state) {
        if (!StartInterface(state)) return false;
        xScene::eScene::the->GameMode(true);
        for (int i = 0; i < 40; ++i) heroes.push_back(PlaceLord(("m" + std::to_string(i)).c_str()));
        Window().GetEntityListPanel().ShowMode(EntityListPanel::AllHeroes);
        return true;
    }
    ~ListScene() override { TearDown(); }
    static EntityListPanel& List() { return Window().GetEntityListPanel(); }
    static Game::Ui::EventLogPanel& Log() { return Window().GetEventLogPanel(); }

    std::vector<xEntity::eEntity*> heroes;
};

void BM_EntityListFillAllHeroesOnHealthEvents(benchmark::State& state) {
    ListScene scene;
    if (!scene.Start(state)) return;
    EntityListPanel& panel = ListScene::List();
    std::size_t next = 0;
    for (auto _ : state) {
        const eEvent health(7000335, new xEntity::eEntityEventData(scene.heroes[next]));
        panel.HandleEvent(health);
        next = (next + 1) % scene.heroes.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EntityListFillAllHeroesOnHealthEvents)->Unit(benchmark::kMicrosecond);

void BM_EventLogAddAtCapacity(benchmark::State& state) {
    ListScene scene;
    if (!scene.Start(state)) return;
    Game::Ui::EventLogPanel& log = ListScene::Log();
    for (int i = 0; i < log.Settings().maxMessages; ++i)
        log.Add(std::make_unique<Game::Ui::IEventLogAction>("#ui_Log_build", "", "", Game::Ui::IEventLogAction::kAutoId));
    for (auto _ : state) log.Add(std::make_unique<Game::Ui::IEventLogAction>("#ui_Log_build", "", "", Game::Ui::IEventLogAction::kAutoId));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventLogAddAtCapacity)->Unit(benchmark::kMicrosecond);

}  // namespace
