#pragma once
// The compiled campaign graph file ("campaigns.md"): the magic 715628 as a little-endian 32-bit
// word, then the image of the graph record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Game/Campaigns/CampaignGraphStruct.h"

namespace StdLib {
class IStreamIn;
}

namespace Campaigns {

constexpr std::uint32_t kCampaignImageMagic = 715628;
constexpr std::size_t kCampaignImageFileSize = 4 + CampaignGraphStruct::kImageSize;

std::vector<std::uint8_t> WriteCampaignImage(const CampaignGraphStruct& graph);

// Reads a whole image file into `graph`, every campaign bound to `localizer`. A file of another
// size or magic, or a record that fails its checks, throws CampaignImageError whose message
// begins with `fileName`; `graph` is then left as it was.
void ReadCampaignImage(std::span<const std::uint8_t> file, const std::string& fileName,
                       Localization::LocalizerText* localizer, CampaignGraphStruct& graph);
// The same from a stream, named by the stream's name. No more than one byte past an image is read.
void ReadCampaignImage(StdLib::IStreamIn& stream, Localization::LocalizerText* localizer, CampaignGraphStruct& graph);

}  // namespace Campaigns
