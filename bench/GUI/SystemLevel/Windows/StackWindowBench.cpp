// Pointer moves through the window stack and the draw pass over 1, 5 and 10 open windows of 201
// components each (a root, 10 panels, 19 components in each panel). The window roots are
// transparent and every move falls between components, so each move walks every tree of every
// window (the worst case: no window takes it); events per second is the scale curve. The draw
// pass clips each panel's children.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/LogicWindow.h"
#include "GUI/SystemLevel/Windows/StackWindow.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"

namespace {

constexpr int PANELS = 10;
constexpr int ITEMS = 19;

GUI::VisualComponent* MakeVisual(const std::string& name, int left, int top, int width, int height) {
    return GUIBench::MakeVisual("VisualComponent", name, left, top, width, height);
}

// A window filling 1000 x 800: panels in a row, 90 x 780 each, 10 apart, so x = 95 + 100 k falls
// between them; items stacked in each panel, 80 x 30, 40 apart.
GUI::VisualComponent* MakeWindowTree(const std::string& name) {
    GUI::VisualComponent* root = MakeVisual(name, 0, 0, 1000, 800);
    root->SetPropertyValue("transparent", true);
    root->SetPropertyValue("can_be_outside", true);
    for (int p = 0; p < PANELS; ++p) {
        GUI::VisualComponent* panel = MakeVisual(name + "_panel" + std::to_string(p), 100 * p, 10, 90, 780);
        panel->SetPropertyValue("clip", true);
        root->AddChild(panel);
        for (int i = 0; i < ITEMS; ++i)
            panel->AddChild(MakeVisual(name + "_item" + std::to_string(p) + "_" + std::to_string(i), 5, 40 * i, 80, 30));
    }
    root->Update(0.0f);
    return root;
}

class Windows {
public:
    explicit Windows(int count) {
        GUIBench::SetUpClasses();
        GUI::Application& application = GUI::Application::Instance();
        for (int w = 0; w < count; ++w) {
            const std::string name = "BENCH" + std::to_string(w);
            application.GetLoadedWindows().Add(name, MakeWindowTree(name));
            m_windows.push_back(std::make_unique<GUI::LogicWindow>(name.c_str()));
            m_windows.back()->Open(2, 0);
        }
    }
    ~Windows() { GUI::Application::Instance().GetLoadedWindows().Clear(); }

private:
    std::vector<std::unique_ptr<GUI::LogicWindow>> m_windows;
};

void BM_PointerMoveThroughTheStack(benchmark::State& state) {
    const Windows windows(static_cast<int>(state.range(0)));
    GUI::StackWindow& stack = GUI::Application::Instance().GetWindowStack();
    GUI::InputEvent move{0, GUI::InputEvent::MOVE, 0, 0, 0, GUI::InputEvent::MOUSE};
    int step = 0;
    for (auto _ : state) {
        move.x = 95 + 100 * (step % PANELS);
        move.y = 35 + 40 * (step % ITEMS);
        ++step;
        benchmark::DoNotOptimize(stack.ProcessEvent(move));
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["components"] = benchmark::Counter(static_cast<double>(state.range(0)) * (1 + PANELS * (1 + ITEMS)));
}
BENCHMARK(BM_PointerMoveThroughTheStack)->Arg(1)->Arg(5)->Arg(10);

void BM_DrawPass(benchmark::State& state) {
    const Windows windows(static_cast<int>(state.range(0)));
    GUI::StackWindow& stack = GUI::Application::Instance().GetWindowStack();
    for (auto _ : state) stack.DrawWindows(0.03f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawPass)->Arg(1)->Arg(5)->Arg(10);

}  // namespace
