// A window of about 500 components (a root, 20 panels, 24 components in each) takes 100 property
// writes per frame, spread over the tree, and then its update applies the changes top-down.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/SystemLevel/BaseComponents/BaseComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"

namespace {

// Fills `all` in creation order: the root at index 0, then each panel followed by its 24 items,
// 501 entries in total. The pointers are borrowed and stay usable only while the caller keeps the
// returned root.
std::unique_ptr<GUI::BaseComponent> MakeWindow(std::vector<GUI::BaseComponent*>& all) {
    GUIBench::SetUpClasses();
    GUI::Application& application = GUI::Application::Instance();
    std::unique_ptr<GUI::BaseComponent> root(application.CreateComponent("BenchPanel"));
    root->SetName("window");
    all.push_back(root.get());
    for (int p = 0; p < 20; ++p) {
        GUI::BaseComponent* panel = root->CreateChild("BenchPanel", "panel" + std::to_string(p));
        all.push_back(panel);
        for (int c = 0; c < 24; ++c)
            all.push_back(panel->CreateChild("BenchPanel", "item" + std::to_string(p) + "_" + std::to_string(c)));
    }
    return root;
}

void BM_WindowFrameWithPropertyWrites(benchmark::State& state) {
    std::vector<GUI::BaseComponent*> all;
    auto root = MakeWindow(all);
    // One update before timing deals with what building the tree left pending, so the first timed
    // frame does not pay for it.
    root->Update(0.03f);
    const int left = GUI::GetPropertyId("left");
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 100; ++i) {
            // 37 and 501 share no factor, so the 100 writes of a frame reach 100 different
            // components. In frame 1, i = 0 gives index 11, i = 1 gives 48 and i = 14 wraps from
            // 529 to 28.
            GUI::BaseComponent* target = all[static_cast<size_t>((i * 37 + frame * 11) % static_cast<int>(all.size()))];
            target->SetPropertyValueById(left, frame * 1000 + i);
        }
        benchmark::DoNotOptimize(root->Update(0.03f));
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_WindowFrameWithPropertyWrites);

void BM_FindDescendantByName(benchmark::State& state) {
    std::vector<GUI::BaseComponent*> all;
    auto root = MakeWindow(all);
    int i = 0;
    for (auto _ : state) {
        // The bound 500 relies on the 501 entries from MakeWindow; a smaller tree would need a
        // smaller bound.
        benchmark::DoNotOptimize(root->FindChildByHash(all[static_cast<size_t>(i++ % 500)]->GetName()));
    }
}
BENCHMARK(BM_FindDescendantByName);

}  // namespace
