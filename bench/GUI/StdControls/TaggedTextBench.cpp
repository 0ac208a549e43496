// Tagged text in a label 400 pixels wide (50 characters of "FIXED8" to a line):
// - layout of documents of 1,000, 10,000 and 100,000 characters (paragraph blocks of about 500
//   characters with a coloured word every few words), one iteration being one forced layout
//   (parse and compose); "lines_per_s" (thousands a second: lines per millisecond) and the
//   complexity fit give the scale curve;
// - drawing a laid-out text of 100 lines in one colour and with every word in the other colour of
//   its neighbours; "batches_per_line" counts the render batches a line costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "GUI/StdControls/Label.h"
#include "GUI/StdControls/TaggedTextFormattingStrategy.h"
#include "GUI/SystemLevel/BaseManagers/Application.h"
#include "GUI/SystemLevel/Interfaces/EmptyRender.h"
#include "GUI/SystemLevel/Interfaces/System.h"
#include "bench/GUI/SystemLevel/BenchClasses.h"
#include "tests/support/InterfaceText.h"

namespace {

class CountingRender : public GUI::EmptyRender {
public:
    void BeginBatch(GUI::TextureInterface*, GUI::Color, const GUI::RectCorners&, bool) override { ++batches; }
    long long batches = 0;
};

CountingRender& SetUp() {
    static CountingRender render;
    static const bool done = [] {
        GUI::System::RegisterRender("bench_counting", &render);
        GUI::System::SelectRender("bench_counting");
        GUIBench::SetUpClasses();
        TestSupport::SetUpTaggedText();
        return true;
    }();
    (void)done;
    return render;
}

std::unique_ptr<GUI::Label> MakeLabel() {
    std::unique_ptr<GUI::Label> label(dynamic_cast<GUI::Label*>(GUI::Application::Instance().CreateComponent("Label")));
    label->SetPropertyValue("formatted_mode", true);
    label->SetPropertyValue("width", 400);
    label->SetPropertyValue("height", 1 << 20);
    label->SetPropertyValue("caption", "");
    label->ApplyChanges();
    return label;
}

GUI::TaggedTextFormattingStrategy& Strategy(GUI::Label& label) {
    return dynamic_cast<GUI::TaggedTextFormattingStrategy&>(*label.GetFormattingStrategy());
}

int LineCount(const GUI::TaggedTextFormattingStrategy& strategy) {
    int lines = 0;
    for (const auto& block : strategy.GetTaggedText().GetBlocks()) lines += static_cast<int>(block->GetLines().size());
    return lines;
}

// About `characters` characters of text in paragraph blocks.
std::string Document(std::size_t characters) {
    static const char* const words[] = {"lorem", "<font color='red'>ipsum</font>", "dolor", "sit", "amet,",
                                        "consectetur", "adipiscing", "elit", "sed", "do", "eiusmod"};
    std::string document = "<root><block>";
    std::size_t shown = 0;
    for (std::size_t i = 0; shown < characters; ++i) {
        const std::string word = words[i % 11];
        document += word + " ";
        shown += (word[0] == '<' ? 5 : word.size()) + 1;
        if (i % 80 == 79) document += "</block><block>";
    }
    return document + "</block></root>";
}

void BM_TaggedTextLayout(benchmark::State& state) {
    SetUp();
    std::unique_ptr<GUI::Label> label = MakeLabel();
    GUI::TaggedTextFormattingStrategy& strategy = Strategy(*label);
    const std::string document = Document(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) strategy.ForceFormat(*label, document);
    const int lines = LineCount(strategy);
    state.counters["lines"] = lines;
    // Shown as thousands a second: lines per millisecond.
    state.counters["lines_per_s"] =
        benchmark::Counter(static_cast<double>(lines) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate, benchmark::Counter::OneK::kIs1000);
    state.SetComplexityN(state.range(0));
}

// 100 lines of 50 characters: eight words of five letters a line, each in one colour or with the
// colours of neighbouring words different.
void DrawLines(benchmark::State& state, bool alternating) {
    CountingRender& render = SetUp();
    std::unique_ptr<GUI::Label> label = MakeLabel();
    GUI::TaggedTextFormattingStrategy& strategy = Strategy(*label);
    std::string document = "<root><block align='TAL_LEFT'>";
    for (int i = 0; i < 800; ++i) {
        if (alternating)
            document += std::string("<font color='") + (i % 2 ? "white" : "red") + "'>abcde</font> ";
        else
            document += "abcde ";
    }
    document += "</block></root>";
    strategy.ForceFormat(*label, document);
    render.batches = 0;
    for (auto _ : state) strategy.Draw(*label);
    const int lines = LineCount(strategy);
    state.counters["lines"] = lines;
    state.counters["batches_per_line"] =
        static_cast<double>(render.batches) / static_cast<double>(state.iterations()) / static_cast<double>(lines);
}

void BM_TaggedTextDrawOneColour(benchmark::State& state) { DrawLines(state, false); }
void BM_TaggedTextDrawAlternatingColours(benchmark::State& state) { DrawLines(state, true); }

BENCHMARK(BM_TaggedTextLayout)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_TaggedTextDrawOneColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaggedTextDrawAlternatingColours)->Unit(benchmark::kMicrosecond);

}  // namespace
