// The campaigns manager's start-up load: from the XML files, with 10,000 more resources under
// "/map/" for the campaign file search to pass over, against the compiled image of the same graph.
// The ratio of the two times is what the image is for. Run from the repository root, or set
// TARVANE_SAMPLE_DATA.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignImageFile.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "engine/io/Repository.h"

namespace {

constexpr int kMoreResources = 10000;

// The sample at the root and the extra resources (one small file under many names); false when
// the sample is not found.
bool MountSample() {
    const char* folder = std::getenv("TARVANE_SAMPLE_DATA");
    const std::string root = folder ? folder : "data/sample";
    xIo::xRepository::Reset();
    if (!xIo::xRepository::Mount(std::filesystem::absolute(root).string(), "/") ||
        !xIo::xRepository::Exist(Game::CampaignsManager::kGraphName))
        return false;
    const std::string filler = std::filesystem::absolute(root + "/gameData/Probe.xml").string();
    for (int i = 0; i < kMoreResources; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), "/map/filler_%02d/%05d.xml", i % 50, i);
        xIo::xRepository::Mount(filler, name);
    }
    return true;
}

void Load(benchmark::State& state) {
    for (auto _ : state) {
        auto manager = std::make_unique<Game::CampaignsManager>();
        manager->LoadCampaignGraph();
        if (manager->CampaignCount() != 2) {
            state.SkipWithError("the graph did not load");
            break;
        }
        benchmark::DoNotOptimize(manager.get());
    }
}

void BM_LoadCampaignGraphFromXml(benchmark::State& state) {
    if (!MountSample()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    state.counters["resources"] = static_cast<double>(xIo::xRepository::Items().size());
    Load(state);
    xIo::xRepository::Reset();
}
BENCHMARK(BM_LoadCampaignGraphFromXml)->Unit(benchmark::kMicrosecond);

void BM_LoadCampaignGraphFromImage(benchmark::State& state) {
    if (!MountSample()) {
        state.SkipWithError("set TARVANE_SAMPLE_DATA to the sample data folder");
        return;
    }
    Game::CampaignsManager fromXml;
    fromXml.LoadCampaignGraph();
    const std::vector<std::uint8_t> image = Campaigns::WriteCampaignImage(fromXml.data);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tarvane-bench-campaigns.md";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(image.data()),
                                               static_cast<std::streamsize>(image.size()));
    xIo::xRepository::Mount(file.string(), Game::CampaignsManager::kImageName);
    Load(state);
    xIo::xRepository::Reset();
    std::filesystem::remove(file);
}
BENCHMARK(BM_LoadCampaignGraphFromImage)->Unit(benchmark::kMicrosecond);

}  // namespace
