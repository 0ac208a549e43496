/*
 * Keeps the two last-save names in registered string variables and moves them to and from the
 * profile's block.
 */
#include "Game/SaveLoad/LastSaveNames.h"

#include <string>

#include "engine/core/SetRegistry.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::SaveLoad {

xSet::eString& LastSingleSaveName() { return xSet::RegisterString("lastSingleSaveName", ""); }
xSet::eString& LastCampaignSaveName() { return xSet::RegisterString("lastCampaignSaveName", ""); }

void StoreLastSaves(xIo::xSdl::eWriter& writer) {
    writer["single"] << LastSingleSaveName().Get() << xIo::xSdl::endl;
    writer["campaign"] << LastCampaignSaveName().Get() << xIo::xSdl::endl;
}

void ReadLastSaves(xIo::xSdl::eReader& reader, std::string& single, std::string& campaign) {
    // The output strings are touched only when their item turns up, so the caller's starting
    // values act as defaults.
    reader.WalkKnownOnce("last_saves", [&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        if (it.Token() == "single") reader >> single;
        else if (it.Token() == "campaign") reader >> campaign;
    }, {}, xIo::xSdl::eReader::eUnknownKeys::PASSED_OVER);
}

void LoadLastSaves(xIo::xSdl::eReader& reader) {
    // Starts from the current names: a block holding only "single" replaces that one and sets the
    // campaign name back to the value it already had.
    std::string single = LastSingleSaveName().Get();
    std::string campaign = LastCampaignSaveName().Get();
    ReadLastSaves(reader, single, campaign);
    LastSingleSaveName().Set(single);
    LastCampaignSaveName().Set(campaign);
}

}  // namespace Game::SaveLoad
