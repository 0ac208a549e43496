// libFuzzer target: any bytes read as a profile's "campaigns" block end in campaign statistics or
// in xIo::xSdl::EFormat, never in a crash, a hang, a failed check, the end of the program or
// another exception; a refusal is a short line. What was read writes back to a text that reads
// back the same, and every item state of a lord is made again into an item of its class, or
// refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/RPG/InventoryItem.h"
#include "Game/user/CampaignStatistics.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace {

std::string Text(const Game::CampaignStatistics& statistics) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        statistics.Store(writer);
    }
    return stream.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    Game::RegisterInventoryItems();
    Game::CampaignStatistics statistics;
    try {
        auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.profile");
        statistics.Load(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        FuzzSupport::CheckShortRefusal(error);
        return 0;
    }
    const std::string written = Text(statistics);
    Game::CampaignStatistics again;
    auto reader = xIo::xSdl::eReader::FromText(written, "fuzz.profile");
    again.Load(reader);
    FuzzSupport::Check(Text(again) == written);
    for (int i = 0; i < statistics.Count(); ++i)
        for (const Game::LordRecord& lord : statistics.At(i).lords)
            for (const Game::LordItem& item : lord.items) Game::RestoreLordItem(item);
    return 0;
}
