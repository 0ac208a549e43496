// The dynamic control groups: UpdateNow over 24 active groups of 10, 50 and 200 items, each with a
// state action that does nothing (the scale curve over the items of a group), and
// FindItemByControlName for the last of 100, 1,000 and 10,000 shown items (the scale curve).
#include <benchmark/benchmark.h>

#include <string>

#include "GUI/SystemLevel/Actions/ActionsManager.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "Game/gui/dynamic/ControlGroupManager.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

constexpr const char* kWindow = "BENCH_DYNAMIC";

// The items name this action in their stateAction attribute, so m_name must match that text
// exactly. Its empty body leaves only the cost of the update around it.
struct TrivialState : GUI::Action {
    TrivialState() : Action(true) { m_name = "BenchTrivialState"; }
    void ActionExecute(GUI::BaseComponent*, GUI::BaseComponent*, GUI::BaseComponent*, const GUI::InputEvent*) override {}
};

// `groups` groups of `items` buttons shown and active in the window "BENCH_DYNAMIC"; all goes
// with this.
class ShownGroups {
public:
    // The order matters: the classes and the action must exist before the items that name them,
    // the window before the groups are shown in it, and the groups must be loaded and shown before
    // they are activated.
    ShownGroups(int groups, int items) {
        GUIBench::SetUpClasses();
        TestSupport::SetUpInterfaceText();
        // The registry outlives this object and the destructor leaves the action in it, so a later
        // ShownGroups finds it there and must not register a second one.
        if (!GUI::ActionsManager::Instance().FindRegisteredAction("BenchTrivialState"))
            GUI::ActionsManager::Instance().RegisterAction(new TrivialState);
        GUI::Application::Instance().GetLoadedWindows().Add(kWindow, GUIBench::MakeVisual("VisualComponent", kWindow, 0, 0, 1024, 768));
        std::string text = "<groups>";
        for (int g = 0; g < groups; ++g) {
            text += "<g id=\"g" + std::to_string(g) +
                    "\"><controlsLayout><rectangularLayout columns=\"10\"/></controlsLayout><controlItems>";
            for (int i = 0; i < items; ++i)
                text += "<i class=\"Button\" stateAction=\"BenchTrivialState\"><l texture=\"t" + std::to_string(i) +
                        "\" userdata=\"u\"/></i>";
            text += "</controlItems></g>";
        }
        text += "</groups>";
        StdLib::MemoryStreamIn stream(static_cast<int>(text.size()), text.data());
        Manager().LoadXGML(stream, "bench.xml", nullptr);
        Manager().ShowAllUncreated(kWindow, kWindow);
        for (const auto& group : Manager().Groups()) group->Activate(false);
    }
    // Releases the groups while the window they were shown in is still loaded, then unloads the
    // windows.
    ~ShownGroups() {
        Manager().Release();
        GUI::Application::Instance().GetLoadedWindows().Clear();
    }
    // The destructor empties process-wide managers, so a copy would tear down the groups and
    // windows while the other object still counts on them.
    ShownGroups(const ShownGroups&) = delete;
    ShownGroups& operator=(const ShownGroups&) = delete;

    static GUI::Dynamic::ControlGroupManager& Manager() { return GUI::Dynamic::ControlGroupManager::Instance(); }
};

// The scale curve is over the items of one group, not the total: an argument of 200 means 24 x 200
// = 4,800 items updated per call.
void BM_UpdateNow24Groups(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    ShownGroups shown(24, items);
    for (auto _ : state) ShownGroups::Manager().UpdateNow(true);
    state.SetComplexityN(items);
}
BENCHMARK(BM_UpdateNow24Groups)->Arg(10)->Arg(50)->Arg(200)->Complexity();

void BM_FindItemByControlName(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    ShownGroups shown(1, items);
    // Item names count from 1, unlike the textures, which count from 0: of 100 items the last is
    // "BUTTON_100_g0_dynamic". "g0" is the id of the only group. The result is not checked, so if
    // the naming scheme changes, this text must follow, or the benchmark would time a failed
    // search.
    const std::string last = "BUTTON_" + std::to_string(items) + "_g0_dynamic";
    for (auto _ : state) benchmark::DoNotOptimize(ShownGroups::Manager().FindItemByControlName(last));
    state.SetComplexityN(items);
}
// Only the item count varies, with a single group throughout, so the fitted curve shows how the
// search grows with the items.
BENCHMARK(BM_FindItemByControlName)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

}  // namespace
