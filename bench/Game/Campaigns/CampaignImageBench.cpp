// The campaign graph from its compiled image against the same graph from the campaign files in
// the TXML text and binary forms. Run from the repository root, or set TARVANE_SAMPLE_DATA.
// The ratio of the XML times to the image time is what the image is for.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/CampaignImageFile.h"
#include "StdLibrary/IO/FileStreamIn.h"
#include "StdLibrary/IO/MemoryStreamIn.h"
#include "StdLibrary/IO/MemoryStreamOut.h"
#include "txml/Document.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The two sample campaign files, in the form asked for (0 text, 2 binary), as bytes.
bool SampleFiles(int saveFormat, std::vector<Bytes>& files) {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    const std::string root = folder ? folder : "data/sample";
    for (const char* name : {"/map/campaign_main/campaign.xml", "/map/campaign_side/campaign.xml"}) {
        const std::string path = root + name;
        StdLib::FileStreamIn in(path.c_str());
        if (!in.IsOpened())
            return false;
        TXML::Document document;
        document.LoadFromStream(in, TXML::Document::FormatAuto, path.c_str());
        Bytes bytes;
        StdLib::MemoryStreamOut out;
        out.Open(bytes, 0, StdLib::MemoryStreamOut::DefaultStep, -1);
        document.SaveToStream(out, saveFormat, path.c_str());
        files.push_back(bytes);
    }
    return true;
}

// Parses the documents and fills a graph as the campaigns manager does.
void LoadGraph(const std::vector<Bytes>& files, Campaigns::CampaignGraphStruct& graph) {
    for (const Bytes& file : files) {
        StdLib::MemoryStreamIn in(static_cast<int>(file.size()), file.data());
        TXML::Document document;
        document.LoadFromStream(in, TXML::Document::FormatAuto, "campaign.xml");
        graph.AddCampaign(document.GetRoot(), nullptr);
    }
    for (int i = 0; i < graph.CampaignCount(); ++i) graph.CheckCorpses(i);
}

void BM_LoadCampaignFiles(benchmark::State& state, int saveFormat) {
    std::vector<Bytes> files;
    if (!SampleFiles(saveFormat, files)) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    for (auto _ : state) {
        auto graph = std::make_unique<Campaigns::CampaignGraphStruct>();
        LoadGraph(files, *graph);
        benchmark::DoNotOptimize(graph.get());
    }
}
BENCHMARK_CAPTURE(BM_LoadCampaignFiles, text, TXML::Document::FormatText);
BENCHMARK_CAPTURE(BM_LoadCampaignFiles, binary, TXML::Document::FormatAuto);

// Reading and checking every field of the image, into a graph that already exists.
void BM_ReadCampaignImage(benchmark::State& state) {
    std::vector<Bytes> files;
    if (!SampleFiles(TXML::Document::FormatText, files)) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    auto graph = std::make_unique<Campaigns::CampaignGraphStruct>();
    LoadGraph(files, *graph);
    const Bytes image = Campaigns::WriteCampaignImage(*graph);
    for (auto _ : state) {
        Campaigns::ReadCampaignImage(image, "campaigns.md", nullptr, *graph);
        benchmark::DoNotOptimize(graph.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(image.size()));
}
BENCHMARK(BM_ReadCampaignImage);

}  // namespace
