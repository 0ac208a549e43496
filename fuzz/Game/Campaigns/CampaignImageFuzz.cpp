// libFuzzer target: any bytes given to the campaign graph image reader end in a graph or in
// CampaignImageError, never in a crash, a hang, a failed check or another exception. A graph
// that was accepted must also be usable: it writes back to an image that reads back the same,
// and the campaign model walks and completes it without tripping a check.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"
#include "Game/Campaigns/CampaignImageError.h"
#include "Game/Campaigns/CampaignImageFile.h"

namespace {

using Campaigns::CampaignGraphStruct;

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void Play(Campaigns::Campaign& campaign) {
    Campaigns::Campaign::LevelPtrList levels;
    campaign.CollectCompletedLevels(levels);
    campaign.HasAvalibleLevels();
    for (int i = 0; i < campaign.LevelCount(); ++i)
        Check(campaign.FindLevel(campaign.LevelAt(i).levelName) != nullptr || campaign.LevelAt(i).levelName.IsEmpty());
    campaign.CollectAvailableLevels(levels);
    // The list of completions has a fixed room of its own, which an image may have filled.
    if (!levels.Empty() && !campaign.completedLevels.Full())
        campaign.CompleteLevel(levels[0]->levelName, 3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto graph = std::make_unique<CampaignGraphStruct>();
    try {
        Campaigns::ReadCampaignImage(bytes, "fuzz.md", nullptr, *graph);
    } catch (const Campaigns::CampaignImageError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = Campaigns::WriteCampaignImage(*graph);
    auto again = std::make_unique<CampaignGraphStruct>();
    Campaigns::ReadCampaignImage(written, "fuzz.md", nullptr, *again);
    Check(Campaigns::WriteCampaignImage(*again) == written);

    std::vector<std::uint8_t> swapped(bytes.begin(), bytes.end());
    const CampaignGraphStruct::Image record(swapped.data() + 4, CampaignGraphStruct::kImageSize);
    CampaignGraphStruct::SwapByteOrder(record);
    CampaignGraphStruct::SwapByteOrder(record);
    Check(std::equal(swapped.begin(), swapped.end(), bytes.begin()));

    for (int i = 0; i < graph->CampaignCount(); ++i) Play(graph->CampaignAt(i));
    return 0;
}
