// libFuzzer target: any bytes read as a save's "info.sav" end in a record or in
// xIo::xSdl::EFormat (the record then as it was), never in a crash, a hang, a failed check or the
// end of the program, and a refusal, of the record or of its origin, is a short line. A record
// read writes back to a text that reads back the same, and its display text can be made.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "Game/SaveLoad/SaveLoadInfo.h"
#include "Game/SaveLoad/SaveLoadManager.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace {

std::string Text(const Game::SaveLoad::SaveLoadInfo& info) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { info.Store(writer); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    Game::SaveLoad::SaveLoadInfo info;
    info.name = "before";
    try {
        auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "info.sav");
        info.Load(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        FuzzSupport::CheckShortRefusal(error);
        FuzzSupport::Check(info.name == "before");
        return 0;
    }
    FuzzSupport::Check(info.isCampaign == !info.campaignId.IsNull());
    (void)info.DisplayName();
    // The load's refusal of an origin that names no level is a short line too.
    FuzzSupport::Check(Game::SaveLoad::SaveOriginProblem(info.origin).size() <= 256);
    const std::string written = Text(info);
    Game::SaveLoad::SaveLoadInfo again;
    auto reader = xIo::xSdl::eReader::FromText(written, "info.sav");
    again.Load(reader);
    FuzzSupport::Check(Text(again) == written);
    return 0;
}
