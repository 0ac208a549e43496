/*
 * Converts the graph record to and from the bytes of its compiled file. The stream reader only
 * collects bytes and passes them to the span reader, which checks size and magic before Relocate
 * reads the record.
 */
#include "Game/Campaigns/CampaignImageFile.h"

#include "Game/Campaigns/CampaignImageError.h"
#include "StdLibrary/IO/IStreamIn.h"
#include "StdLibrary/Std/ByteOrder.h"

namespace Campaigns {

std::vector<std::uint8_t> WriteCampaignImage(const CampaignGraphStruct& graph) {
    std::vector<std::uint8_t> file(kCampaignImageFileSize);
    StdLib::StoreLittleEndian32(file.data(), kCampaignImageMagic);
    graph.WriteImage(CampaignGraphStruct::Image(file.data() + 4, CampaignGraphStruct::kImageSize));
    return file;
}

void ReadCampaignImage(std::span<const std::uint8_t> file, const std::string& fileName,
                       Localization::LocalizerText* localizer, CampaignGraphStruct& graph) {
    // This comes first because the magic and the fixed-size span below are taken from the data
    // without further length checks.
    if (file.size() != kCampaignImageFileSize)
        throw CampaignImageError(fileName + ": " + std::to_string(file.size()) + " bytes, not the " +
                                 std::to_string(kCampaignImageFileSize) + " of a campaign graph image");
    const std::uint32_t magic = StdLib::LoadLittleEndian32(file.data());
    if (magic != kCampaignImageMagic)
        throw CampaignImageError(fileName + ": the magic is " + std::to_string(magic) + ", not " +
                                 std::to_string(kCampaignImageMagic));
    try {
        graph.Relocate(CampaignGraphStruct::ConstImage(file.data() + 4, CampaignGraphStruct::kImageSize), localizer);
    } catch (const CampaignImageError& error) {
        throw CampaignImageError(fileName + ": " + error.what());
    }
}

void ReadCampaignImage(StdLib::IStreamIn& stream, Localization::LocalizerText* localizer, CampaignGraphStruct& graph) {
    if (!stream.IsOpened())
        throw CampaignImageError(stream.GetName() + ": cannot be opened");
    // The spare byte reveals a file that is too long; without it, the first part of a longer file
    // would pass as a complete image.
    std::vector<std::uint8_t> file(kCampaignImageFileSize + 1);
    std::size_t size = 0;
    // A read may return fewer bytes than asked for, so reading goes on until the buffer is full or
    // nothing more comes. A short file leaves size too small and is refused by the span reader.
    while (size < file.size()) {
        const int got = stream.ReadBuf(file.data() + size, static_cast<int>(file.size() - size));
        if (got <= 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kCampaignImageFileSize)
        throw CampaignImageError(stream.GetName() + ": more than the " + std::to_string(kCampaignImageFileSize) +
                                 " bytes of a campaign graph image");
    ReadCampaignImage(std::span<const std::uint8_t>(file.data(), size), stream.GetName(), localizer, graph);
}

}  // namespace Campaigns
