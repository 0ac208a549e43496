// Pointer and wheel input over a window of 50, 200 or 800 buttons (a grid of 40 x 20 cells, 40
// to a row) and 10 scroll texts of 40 wrapped lines below them. One frame is 100 pointer moves
// over the buttons (entering and leaving them), a move onto each scroll text and a wheel step
// over it, then the window's update, which applies what the input changed. Items are input
// events; the curve over the button count shows how the walk through the tree scales.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

constexpr int kMoves = 100;
constexpr int kScrollTexts = 10;

std::string LongText() {
    std::string text;
    for (int line = 0; line < 40; ++line) text += "the quick brown fox jumps ";
    return text;
}

void BM_PointerAndWheelOverButtonsAndScrollTexts(benchmark::State& state) {
    GUIBench::SetUpClasses();
    TestSupport::SetUpInterfaceText();
    const int buttons = static_cast<int>(state.range(0));
    std::unique_ptr<GUI::VisualComponent> root(GUIBench::MakeVisual("VisualComponent", "window", 0, 0, 1600, 800));
    root->SetPropertyValue("can_be_outside", true);
    for (int i = 0; i < buttons; ++i) {
        GUI::VisualComponent* button = GUIBench::MakeVisual("Button", "button" + std::to_string(i), (i % 40) * 40, (i / 40) * 20, 40, 20);
        button->SetPropertyValue("adjust_bounds", false);
        root->AddChild(button);
    }
    const std::string text = LongText();
    for (int i = 0; i < kScrollTexts; ++i) {
        GUI::VisualComponent* scroll = GUIBench::MakeVisual("ScrollText", "text" + std::to_string(i), i * 160, 500, 150, 120);
        scroll->SetPropertyValue("adjust_bounds", false);
        scroll->SetPropertyValue("font", "FIXED8");
        scroll->SetPropertyValue("caption", text);
        root->AddChild(scroll);
    }
    GUI::VisualWindow window(root.get());
    root->SetWindow(&window);
    root->Update(0.03f);

    const int rows = (buttons + 39) / 40;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kMoves; ++i) {
            const int x = (i * 37 + frame * 13) % 1600;
            const int y = (i * 53 + frame * 7) % (rows * 20);
            benchmark::DoNotOptimize(window.ProcessEvent(GUI::InputEvent{0, GUI::InputEvent::MOVE, 0, x, y, GUI::InputEvent::MOUSE}));
        }
        for (int i = 0; i < kScrollTexts; ++i) {
            window.ProcessEvent(GUI::InputEvent{0, GUI::InputEvent::MOVE, 0, i * 160 + 40, 560, GUI::InputEvent::MOUSE});
            const int delta = (frame / 8) % 2 ? 1 : -1;
            benchmark::DoNotOptimize(window.ProcessEvent(GUI::InputEvent{0, 0, 0, delta, 0, GUI::InputEvent::WHEEL}));
        }
        root->Update(0.03f);
    }
    state.SetItemsProcessed(state.iterations() * (kMoves + 2 * kScrollTexts));
    state.SetComplexityN(buttons);
    // The tree goes while its window still exists.
    root.reset();
}
BENCHMARK(BM_PointerAndWheelOverButtonsAndScrollTexts)->Arg(50)->Arg(200)->Arg(800)->Complexity();

}  // namespace
