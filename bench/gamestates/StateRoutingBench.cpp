// Routing events through a chain of four containers: each event is offered down the chain to the
// deepest container, which moves between its two leaves.
#include <benchmark/benchmark.h>

#include "engine/core/Event.h"
#include "gamestates/EventSubscription.h"
#include "gamestates/State.h"
#include "gamestates/StateContainer.h"
#include "gamestates/StateManager.h"

namespace {

constexpr int EV_ENTER = 7000082;
constexpr int EV_FLIP = 7100082;

class Leaf : public GameStates::State {
public:
    Leaf(string stored, string name) : State(std::move(stored)), m_name(std::move(name)) {}
    string StateClassName() const override { return m_name; }
    // Refuses every event, which leaves the flip to the transitions registered in the container.
    bool ReceiveEvent(const eEvent&) override { return false; }
    void Subscribe(GameStates::EventSubscription&) override {}

private:
    string m_name;
};

// Adds only a name; the routing measured here is that of StateContainer.
class Group : public GameStates::StateContainer {
public:
    Group(string stored, string name) : StateContainer(std::move(stored)), m_name(std::move(name)) {}
    string StateClassName() const override { return m_name; }

private:
    string m_name;
};

void RouteThroughFourContainers(benchmark::State& state) {
    auto* root = new Group(".", "GameStateMain");
    Group* parent = root;
    // Depths 1 to 3 under the root make four containers in a chain, and parent ends as the
    // deepest.
    for (int depth = 1; depth < 4; ++depth) {
        auto* child = static_cast<Group*>(parent->AddChild(new Group(parent->GetName(), "GameStateLevel" + std::to_string(depth))));
        // The null source marks a transition from no current child: the startup event enters the
        // new container through it.
        parent->RegisterTransition(nullptr, EV_ENTER, "evStartup", child);
        parent = child;
    }
    auto* a = parent->AddChild(new Leaf(parent->GetName(), "GameStateA"));
    auto* b = parent->AddChild(new Leaf(parent->GetName(), "GameStateB"));
    parent->RegisterTransition(nullptr, EV_ENTER, "evStartup", a);
    // The two flip transitions form a cycle, so a flip finds a way out of either leaf.
    parent->RegisterTransition(a, EV_FLIP, "evDone", b);
    parent->RegisterTransition(b, EV_FLIP, "evDone", a);

    GameStates::StateManager manager;
    manager.Init(root);
    // Sent once before the timing, so that the chain is entered down to leaf A before the first
    // flip.
    eEvent(EV_ENTER, nullptr, "evStartup").Send();
    for (auto _ : state) {
        // An even number of flips, so each iteration starts from the same leaf as the one before.
        for (int i = 0; i < 100000; ++i) eEvent(EV_FLIP, nullptr, "evDone").Send();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(RouteThroughFourContainers)->Unit(benchmark::kMillisecond);

}  // namespace
