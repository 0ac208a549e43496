// Keystrokes in an edit box 200 pixels wide (25 characters of the fixed 8-pixel font) holding
// texts of 100, 500 and 2,000 characters: End, a typed character, and Backspace to keep the
// length. End and typing at the end measure the tail and the shown part of the text; items are
// keystrokes, and the curve over the text length shows how that measuring scales.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GUI/StdControls/Edit.h"
#include "GUI/SystemLevel/BaseComponents/VisualComponent.h"
#include "GUI/SystemLevel/Windows/VisualWindow.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

GUI::InputEvent Key(uint32_t scanCode) { return GUI::InputEvent{scanCode, GUI::InputEvent::PRESS, 0, 0, 0, GUI::InputEvent::KEYBOARD}; }

void BM_EditEndAndTypeOnLongTexts(benchmark::State& state) {
    GUIBench::SetUpClasses();
    TestSupport::SetUpInterfaceText();
    const auto length = static_cast<std::size_t>(state.range(0));
    std::unique_ptr<GUI::VisualComponent> root(GUIBench::MakeVisual("VisualComponent", "window", 0, 0, 400, 100));
    root->SetPropertyValue("can_be_outside", true);
    auto* edit = static_cast<GUI::Edit*>(GUIBench::MakeVisual("Edit", "edit", 0, 0, 200, 16));
    edit->SetPropertyValue("font", "FIXED8");
    edit->SetPropertyValue("wants_focus", true);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
    edit->SetPropertyValue("text", text);
    root->AddChild(edit);
    GUI::VisualWindow window(root.get());
    root->SetWindow(&window);
    root->Update(0.03f);
    window.SetFocusedComponent(edit);

    for (auto _ : state) {
        benchmark::DoNotOptimize(edit->OnKeyDown(Key(207)));  // End
        benchmark::DoNotOptimize(edit->OnKeyDown(Key(30)));   // a
        benchmark::DoNotOptimize(edit->OnKeyDown(Key(14)));   // Backspace
    }
    if (edit->GetPropertyValue<std::string>("text") != text) state.SkipWithError("the text changed");
    state.SetItemsProcessed(state.iterations() * 3);
    state.SetComplexityN(static_cast<int64_t>(length));
    root.reset();
}
BENCHMARK(BM_EditEndAndTypeOnLongTexts)->Arg(100)->Arg(500)->Arg(2000)->Complexity();

}  // namespace
