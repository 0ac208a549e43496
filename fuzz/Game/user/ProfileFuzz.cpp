// libFuzzer target: the player's profile files. The first byte chooses the file: even, the list
// "profiles.list" (four names and the active slot); odd, a profile file "<slot>.profile". The rest
// ends in what was read or in xIo::xSdl::EFormat, never in a crash, a hang, a failed check or the
// end of the program; a refusal is a short line, a refused profile keeps what it held, one read
// holds no lord's amount that is not a finite number, and it writes back to a text that reads back
// the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "Game/user/Profile.h"
#include "Game/user/ProfileManager.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/StoreText.h"
#include "engine/io/Sdl/Writer.h"

namespace {

std::string Text(const Game::Profile& profile) {
    return xIo::xSdl::StoreText([&](xIo::xSdl::eWriter& writer) { profile.StoreTo(writer); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSupport::TrapBoxesAndCountIds();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        std::string names[Game::ProfileManager::kSlots];
        int active = -1;
        try {
            auto reader = xIo::xSdl::eReader::FromText(text, "profiles.list");
            Game::ProfileManager::ReadList(reader, names, active);
        } catch (const xIo::xSdl::EFormat& error) {
            FuzzSupport::CheckShortRefusal(error);
            return 0;
        }
        FuzzSupport::Check(active >= -1 && active < Game::ProfileManager::kSlots);
        return 0;
    }
    Game::Profile profile;
    profile.nick = "kept";
    try {
        auto reader = xIo::xSdl::eReader::FromText(text, "0.profile");
        profile.LoadFrom(reader);
    } catch (const xIo::xSdl::EFormat& error) {
        FuzzSupport::CheckShortRefusal(error);
        FuzzSupport::Check(profile.nick == "kept" && profile.Statistics().Count() == 0);
        return 0;
    }
    for (int i = 0; i < profile.Statistics().Count(); ++i)
        for (const Game::LordRecord& lord : profile.Statistics().At(i).lords)
            for (float amount : {lord.experience, lord.maxHealth, lord.maxMana, lord.gold, lord.agilityRoll, lord.strengthRoll,
                                 lord.staminaRoll, lord.intellectRoll})
                FuzzSupport::Check(std::isfinite(amount));
    const std::string written = Text(profile);
    Game::Profile again;
    auto reader = xIo::xSdl::eReader::FromText(written, "0.profile");
    again.LoadFrom(reader);
    FuzzSupport::Check(Text(again) == written);
    return 0;
}
