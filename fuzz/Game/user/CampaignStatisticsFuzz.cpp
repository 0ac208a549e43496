// libFuzzer target: any bytes read as a profile's "campaigns" block end in campaign statistics or
// in xIo::xSdl::EFormat, never in a crash, a hang, a failed check, the end of the program or
// another exception. What was read writes back to a text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/user/CampaignStatistics.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/platform/Guid.h"
#include "engine/platform/MessageBox.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

std::string Text(const Game::CampaignStatistics& statistics) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        statistics.Store(writer);
    }
    return stream.Take();
}

// A failed check or a fatal error is a finding: trap instead of the box's exit.
bool Prepared() {
    xPlatform::SetMessageBoxHandler([](const xPlatform::eMessageBoxRequest&) -> int { __builtin_trap(); });
    // New entries take ids from a counter rather than from the system for each input.
    xPlatform::SetGuidSource([](xPlatform::GuidBytes& bytes) {
        static std::uint32_t made = 0;
        ++made;
        bytes.fill(0);
        for (int b = 0; b < 4; ++b) bytes[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(made >> (8 * b));
        return xPlatform::RPC_S_OK;
    });
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = Prepared();
    (void)prepared;
    Game::CampaignStatistics statistics;
    try {
        auto reader = xIo::xSdl::eReader::FromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.profile");
        statistics.Load(reader);
    } catch (const xIo::xSdl::EFormat&) {
        return 0;
    }
    const std::string written = Text(statistics);
    Game::CampaignStatistics again;
    auto reader = xIo::xSdl::eReader::FromText(written, "fuzz.profile");
    again.Load(reader);
    Check(Text(again) == written);
    return 0;
}
