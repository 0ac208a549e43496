// Loading documents of about 10 MB: a flat table of typed values and a deep tree, in the text
// form, beside TinyXML (through the guarded entry every TinyXML reader of the system uses) and
// pugixml parsing the very same bytes, and the same trees in the binary form; and the table built
// by hand. Throughput is reported as bytes_per_second of each form's own bytes, so compare the
// binary form with the text form by time per load.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/BinaryReader.h"
#include "txml/BinaryWriter.h"
#include "txml/DOMTextParser.h"
#include "txml/DOMTextWriter.h"
#include "txml/GuardedTinyXml.h"
#include "txml/Node.h"

namespace {

constexpr size_t kTargetBytes = 10 * 1024 * 1024;

std::string WriteText(const TXML::Node& root) {
    // Grown in large steps: the default step would copy the growing buffer thousands of times.
    StdLib::MemoryStreamOut out(16 << 20, 4 << 20, -1);
    TXML::DOMTextWriter writer(out, "bench.xml", true);
    writer.Write(&root);
    return std::string(out.GetBuffer().begin(), out.GetBuffer().end());
}

void FillRow(TXML::Node& row, int i) {
    row.AddAttrInt("id", i);
    row.AddAttrString("kind", i % 3 == 0 ? "archer" : "knight");
    row.AddInt("level", i % 40);
    row.AddInt("hp", 100 + i % 900);
    row.AddFloat("speed", 1.25f + static_cast<float>(i % 16) * 0.5f);
    row.AddString("title", "Unit number " + std::to_string(i) + " & co");
    row.AddBool("hero", i % 7 == 0);
    row.AddIPoint2("cell", TXML::IPoint2{i % 256, i / 256});
    row.AddColor("tint", 0x80FF0000u + static_cast<unsigned>(i % 255));
    row.AddRect("area", TXML::Rect{i % 100, i % 50, 32, 32});
}

// The rows of a table of about kTargetBytes in the text form, estimated from a first batch.
int TableRows() {
    static const int rows = [] {
        TXML::Node probe("Table");
        for (int i = 0; i < 100; ++i)
            FillRow(probe.AddNode("Row"), i);
        const size_t perRow = WriteText(probe).size() / 100;
        return static_cast<int>(kTargetBytes / perRow) + 1;
    }();
    return rows;
}

// A table: one root with rows of typed values, built by hand as a save builds its tree.
void BuildTable(TXML::Node& root) {
    const int rows = TableRows();
    root.ReserveNodes(rows);
    for (int i = 0; i < rows; ++i)
        FillRow(root.AddNode("Row"), i);
}

const std::string& TableText() {
    static const std::string text = [] {
        TXML::Node root("Table");
        BuildTable(root);
        return WriteText(root);
    }();
    return text;
}

// A deep tree: every node carries a few values and three children, eleven levels deep.
void Grow(TXML::Node& node, int depth, int& counter) {
    node.AddInt("depth", depth);
    node.AddString("path", "n" + std::to_string(counter++));
    node.AddPoint2("pos", TXML::Point2{0.5f * static_cast<float>(depth), 1.0f});
    if (depth == 0)
        return;
    for (int i = 0; i < 3; ++i)
        Grow(node.AddNode(i == 0 ? "Left" : i == 1 ? "Middle" : "Right"), depth - 1, counter);
}

const std::string& DeepText() {
    static const std::string text = [] {
        TXML::Node root("Tree");
        int counter = 0;
        Grow(root, 10, counter);
        return WriteText(root);
    }();
    return text;
}

// The binary form of the tree that the text holds.
std::vector<std::uint8_t> BinaryOf(const std::string& text) {
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    TXML::DOMTextParser parser(in, "bench.xml");
    TXML::Node* root = nullptr;
    parser.Load(root);
    const std::unique_ptr<TXML::Node> owned(root);
    StdLib::MemoryStreamOut out(16 << 20, 4 << 20, -1);
    TXML::BinaryWriter writer(out, "bench.bin", 0);
    writer.Write(root);
    return out.GetBuffer();
}

const std::vector<std::uint8_t>& TableBinary() {
    static const std::vector<std::uint8_t> bytes = BinaryOf(TableText());
    return bytes;
}

const std::vector<std::uint8_t>& DeepBinary() {
    static const std::vector<std::uint8_t> bytes = BinaryOf(DeepText());
    return bytes;
}

void LoadBinary(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
    StdLib::MemoryStreamIn in(static_cast<int>(bytes.size()), bytes.data());
    for (auto _ : state) {
        in.Seek(0, StdLib::IBaseStream::SeekBegin);
        TXML::BinaryReader reader(in, "bench.bin");
        TXML::Node* root = nullptr;
        reader.Load(root);
        benchmark::DoNotOptimize(root);
        delete root;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void LoadText(benchmark::State& state, const std::string& text) {
    // The stream is made once: loaders hand the parser a stream that already holds the bytes.
    StdLib::MemoryStreamIn in(static_cast<int>(text.size()), text.data());
    for (auto _ : state) {
        in.Seek(0, StdLib::IBaseStream::SeekBegin);
        TXML::DOMTextParser parser(in, "bench.xml");
        TXML::Node* root = nullptr;
        parser.Load(root);
        benchmark::DoNotOptimize(root);
        delete root;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void LoadTinyXml(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        TiXmlDocument document;
        std::string error;
        if (!TXML::ParseTinyXml(text.data(), text.size(), document, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(document.RootElement());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void LoadPugixml(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result)
            state.SkipWithError(result.description());
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// Building the table by hand and dropping it; and building it and writing its text form, as a
// save does.
void BM_Build_Table(benchmark::State& state) {
    for (auto _ : state) {
        TXML::Node root("Table");
        BuildTable(root);
        benchmark::DoNotOptimize(root.GetNodeCount());
    }
}

void BM_Build_TableToText(benchmark::State& state) {
    for (auto _ : state) {
        TXML::Node root("Table");
        BuildTable(root);
        benchmark::DoNotOptimize(WriteText(root).size());
    }
}

void BM_Text_Table(benchmark::State& state) { LoadText(state, TableText()); }
void BM_Text_DeepTree(benchmark::State& state) { LoadText(state, DeepText()); }
void BM_Binary_Table(benchmark::State& state) { LoadBinary(state, TableBinary()); }
void BM_Binary_DeepTree(benchmark::State& state) { LoadBinary(state, DeepBinary()); }
void BM_TinyXml_Table(benchmark::State& state) { LoadTinyXml(state, TableText()); }
void BM_TinyXml_DeepTree(benchmark::State& state) { LoadTinyXml(state, DeepText()); }
void BM_Pugixml_Table(benchmark::State& state) { LoadPugixml(state, TableText()); }
void BM_Pugixml_DeepTree(benchmark::State& state) { LoadPugixml(state, DeepText()); }

}  // namespace

BENCHMARK(BM_Build_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Build_TableToText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_DeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binary_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Binary_DeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXml_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyXml_DeepTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pugixml_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pugixml_DeepTree)->Unit(benchmark::kMillisecond);
