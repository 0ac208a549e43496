// A controls list of 50, 200 or 1,000 plain-panel items (one column, 10 rows shown) in a loaded
// window, driven through its handle as game code drives it: a refill removes every item, adds
// them again, sorts and applies the list's changes (messages, item creation and layout). Then
// one scroll step and one hit test over 1,000 items.
#include <benchmark/benchmark.h>

#include <string>

#include "GUI/StdControls/ControlsList.h"
#include "GUI/StdControls/ControlsListWrap.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

// A window "BENCH_LIST" with the list "list" loaded; unloaded when this goes.
class LoadedList {
public:
    LoadedList() {
        GUIBench::SetUpClasses();
        TestSupport::SetUpInterfaceText();
        m_root = GUIBench::MakeVisual("VisualComponent", "BENCH_LIST", 0, 0, 800, 600);
        m_root->SetPropertyValue("can_be_outside", true);
        GUI::BaseComponent* made = GUI::Application::Instance().CreateComponent("ControlsList");
        list = dynamic_cast<GUI::ControlsList*>(made);
        list->SetName("list");
        list->SetAlias("list");
        m_root->AddChild(list);
        list->SetPropertyValue("template_name", "Panel");
        list->SetPropertyValue("size_columns", 1);
        list->SetPropertyValue("size_rows", 10);
        list->SetPropertyValue("iteration_strategy", "NORMAL");
        list->ApplyChanges();
        GUI::Application::Instance().GetLoadedWindows().Add("BENCH_LIST", m_root);
    }
    ~LoadedList() { GUI::Application::Instance().GetLoadedWindows().Clear(); }
    LoadedList(const LoadedList&) = delete;
    LoadedList& operator=(const LoadedList&) = delete;

    void Refill(int items) const {
        const ControlsListWrap handle("BENCH_LIST", "list", true);
        for (int i = 0; i < items; ++i) handle.AddItem(false);
        handle.SortItems(true);
        list->ApplyChanges();
    }

    GUI::ControlsList* list = nullptr;

private:
    GUI::VisualComponent* m_root = nullptr;
};

void BM_RefillThroughTheHandle(benchmark::State& state) {
    const LoadedList loaded;
    const int items = static_cast<int>(state.range(0));
    for (auto _ : state) {
        loaded.Refill(items);
        benchmark::DoNotOptimize(loaded.list->GetItemsCount());
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.SetComplexityN(items);
}
BENCHMARK(BM_RefillThroughTheHandle)->Arg(50)->Arg(200)->Arg(1000)->Complexity();

void BM_ScrollOneStepOverAThousandItems(benchmark::State& state) {
    const LoadedList loaded;
    loaded.Refill(1000);
    bool forward = true;
    for (auto _ : state) {
        // Back and forth within the list, so every step moves it.
        if (loaded.list->GetFirstVisiblePosition() == 0) forward = true;
        if (loaded.list->GetFirstVisiblePosition() >= 989) forward = false;
        if (forward)
            loaded.list->ScrollToNext(true);
        else
            loaded.list->ScrollToPrev(true);
    }
}
BENCHMARK(BM_ScrollOneStepOverAThousandItems);

void BM_ItemAtOverAThousandItems(benchmark::State& state) {
    const LoadedList loaded;
    loaded.Refill(1000);
    int y = 0;
    for (auto _ : state) {
        y = (y + 37) % 400;
        benchmark::DoNotOptimize(loaded.list->ItemAt(5, y));
    }
}
BENCHMARK(BM_ItemAtOverAThousandItems);

}  // namespace
