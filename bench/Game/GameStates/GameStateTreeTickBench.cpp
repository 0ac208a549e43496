// The frame tick routed through the live game-state tree - resting in the main menu, a single
// mission's level and a campaign level - against a bare root, 10,000 frames each; the counter
// "ratio" is the live tree's time over the bare root's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include "Game/GameStates/LocationEventData.h"
#include "Game/GameStates/SaveLoadInfoEventData.h"
#include "Game/GameStates/StateEvent.h"
#include "Game/GameStates/states/GameStateMain.h"
#include "Game/SaveLoad/SaveLoadInfo.h"
#include "engine/core/Event.h"
#include "gamestates/StateManager.h"

namespace {

using namespace GameStates;

constexpr int kFrames = 10000;

class BareRoot : public StateContainer {
public:
    BareRoot() : StateContainer(".") {}
    string StateClassName() const override { return "GameStateMain"; }
};

double TickSeconds() {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) eEvent(EVENT_QUANT).Send();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The live tree entered where `enter` leaves it (the start-up state itself is not run: it starts
// the whole application).
void TickLiveTree(benchmark::State& state, const std::function<void(StateContainer&)>& enter) {
    double bare = 0.0;
    {
        StateManager manager;
        manager.Init(new BareRoot);
        bare = TickSeconds();
    }
    StateManager manager;
    manager.Init(new GameStateMain("."));
    auto& root = dynamic_cast<StateContainer&>(*manager.MainState());
    enter(root);
    double live = 0.0;
    for (auto _ : state) live += TickSeconds();
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["ratio"] = bare > 0.0 ? live / static_cast<double>(state.iterations()) / bare : 0.0;
}

void EnterAtMainMenu(StateContainer& root) {
    for (const auto& child : root.Children())
        if (child->StateClassName() == "GameStateMainMenu") root.RegisterTransition(nullptr, evBackToMainMenu.id, evBackToMainMenu.name, child.get());
    evBackToMainMenu.Send();
}

void FrameTickInTheMainMenu(benchmark::State& state) { TickLiveTree(state, EnterAtMainMenu); }

void FrameTickInASingleLevel(benchmark::State& state) {
    TickLiveTree(state, [](StateContainer& root) {
        EnterAtMainMenu(root);
        evSingleGame.Send();
        evLoadSelectedMission.Send(std::make_unique<Game::LocationEventData>(xScene::eLocation("single_missions/sample")));
        evDone.Send();
    });
}

void FrameTickInACampaignLevel(benchmark::State& state) {
    TickLiveTree(state, [](StateContainer& root) {
        EnterAtMainMenu(root);
        evLoadCampaignDlg.Send();
        const Game::SaveLoad::SaveLoadInfo save;
        evLoadSelectedGame.Send(std::make_unique<Game::SaveLoadInfoEventData>(&save));
        evDone.Send();
    });
}

BENCHMARK(FrameTickInTheMainMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameTickInASingleLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameTickInACampaignLevel)->Unit(benchmark::kMillisecond);

}  // namespace
