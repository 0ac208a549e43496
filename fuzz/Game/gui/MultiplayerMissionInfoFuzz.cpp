// libFuzzer target: a multiplayer mission and its map, as a peer may send them, read by the front
// end's mission reader. The input is the map, a zero byte, then the mission (without a zero byte
// it is all mission). Any bytes end in a record or in EFormat, never in a crash, a hang, another
// exception or the end of the program: the data is named as the player's profile storage, where
// missions from peers are kept, so too many kingdoms are refused rather than fatal.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/gui/MultiplayerMissionInfo.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string map = split == std::string::npos ? std::string() : bytes.substr(0, split);
    const std::string mission = split == std::string::npos ? bytes : bytes.substr(split + 1);
    try {
        auto mapReader = xIo::xSdl::eReader::FromText(map, "@/user_content/fuzz/level.map");
        auto missionReader = xIo::xSdl::eReader::FromText(mission, "@/user_content/fuzz/fuzz.mi");
        Game::Ui::MultiplayerMissionInfo info;
        Game::Ui::ReadMultiplayerMissionData(mapReader, missionReader, info);
        for (const auto& kingdom : info.kingdoms) info.NormalisedPosition(kingdom.castleX, kingdom.castleY);
    } catch (const xIo::xSdl::EFormat&) {
    }
    return 0;
}
