// Property-change batches as the game's windows send them: batches of 1, 10 and 50 values into
// components of a loaded window of 200 components (batches per second, and the scale curve over
// the values a batch carries); and a batch to item 999 of a list of 1,000 items, which first makes
// sure the item exists.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/guiHelpers/AutoChangeProperty.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

constexpr int kComponents = 200;

// The window "BENCH_BATCH": a root with 200 plain components "c0" ... "c199" and a controls list
// "list" of plain panels; unloaded when this goes.
class BatchWindow {
public:
    BatchWindow() {
        GUIBench::SetUpClasses();
        TestSupport::SetUpInterfaceText();
        m_root = GUIBench::MakeVisual("VisualComponent", "BENCH_BATCH", 0, 0, 1024, 768);
        for (int i = 0; i < kComponents; ++i) {
            names.push_back("c" + std::to_string(i));
            GUI::BaseComponent* component = GUI::Application::Instance().CreateComponent("BenchPanel");
            component->SetName(names.back());
            component->SetAlias(names.back());
            m_root->AddChild(component);
        }
        auto* made = dynamic_cast<GUI::ControlsList*>(GUI::Application::Instance().CreateComponent("ControlsList"));
        made->SetName("list");
        made->SetAlias("list");
        m_root->AddChild(made);
        made->SetPropertyValue("template_name", "Panel");
        made->SetPropertyValue("size_columns", 1);
        made->SetPropertyValue("size_rows", 10);
        made->ApplyChanges();
        list = made;
        GUI::Application::Instance().GetLoadedWindows().Add("BENCH_BATCH", m_root);
    }
    ~BatchWindow() { GUI::Application::Instance().GetLoadedWindows().Clear(); }
    BatchWindow(const BatchWindow&) = delete;
    BatchWindow& operator=(const BatchWindow&) = delete;

    std::vector<std::string> names;
    GUI::ControlsList* list = nullptr;

private:
    GUI::VisualComponent* m_root = nullptr;
};

void BM_BatchIntoA200ComponentWindow(benchmark::State& state) {
    const BatchWindow window;
    const int values = static_cast<int>(state.range(0));
    int next = 0;
    for (auto _ : state) {
        GUI::AutoChangeProperty batch("BENCH_BATCH", window.names[static_cast<size_t>(next)]);
        for (int v = 0; v < values; ++v) {
            if (v % 2 == 0)
                batch.SetInt("left", v);
            else
                batch.Set("text", "value");
        }
        next = (next + 1) % kComponents;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetComplexityN(values);
}
BENCHMARK(BM_BatchIntoA200ComponentWindow)->Arg(1)->Arg(10)->Arg(50)->Complexity();

void BM_ListItemBatchAtIndex999(benchmark::State& state) {
    const BatchWindow window;
    const ControlsListWrap handle("BENCH_BATCH", "list", false);
    {
        GUI::AutoChangeProperty first(handle, 999);  // makes the 1,000 items
    }
    bool visible = true;
    for (auto _ : state) {
        GUI::AutoChangeProperty batch(handle, 999);
        batch.SetBool("visible", visible);
        visible = !visible;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["items"] = static_cast<double>(window.list->GetItemsCount());
}
BENCHMARK(BM_ListItemBatchAtIndex999);

}  // namespace
