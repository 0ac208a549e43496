// The plain layout of a label: captions of 500, 2,000 and 8,000 characters, wrapped at 400
// pixels, with a colour tag every few words (colorized) and without (the tags then removed before
// splitting). One iteration is one formatting of the caption (the label's ApplyChanges).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "GUI/StdControls/Label.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

std::string Caption(std::size_t characters) {
    static const char* const words[] = {"lorem", "<red>ipsum<white>", "dolor", "sit", "amet,", "consectetur",
                                        "adipiscing", "elit|sed", "do", "eiusmod"};
    std::string text;
    for (std::size_t i = 0; text.size() < characters; ++i) text.append(words[i % 10]).push_back(' ');
    text.resize(characters);
    return text;
}

void Layout(benchmark::State& state, bool colorized) {
    GUIBench::SetUpClasses();
    TestSupport::SetUpInterfaceText();
    std::unique_ptr<GUI::Label> label(
        dynamic_cast<GUI::Label*>(GUI::Application::Instance().CreateComponent("Label")));
    label->SetPropertyValue("font", "FIXED8");
    label->SetPropertyValue("width", 400);
    label->SetPropertyValue("height", 600);
    label->SetPropertyValue("colorized", colorized);
    label->SetPropertyValue("caption", Caption(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(label->ApplyChanges());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["lines"] = label->GetLineCount();
}

void BM_LabelLayoutWrappedColorized(benchmark::State& state) { Layout(state, true); }
void BM_LabelLayoutWrappedPlain(benchmark::State& state) { Layout(state, false); }

BENCHMARK(BM_LabelLayoutWrappedColorized)->Arg(500)->Arg(2000)->Arg(8000);
BENCHMARK(BM_LabelLayoutWrappedPlain)->Arg(500)->Arg(2000)->Arg(8000);

}  // namespace
