// libFuzzer target: the game statistics block of a saved game ("game_statistic": "stat_record"
// blocks of a kingdom and its counts) read into a scene's statistics. Any bytes end in records or
// in EFormat, never in a crash, a hang or another exception; every record kept has a kingdom, days
// from 1 and counts from 0, at most 16 are kept, and what was read stores, reads back and stores
// the same again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/SaveLoad/GameStatistic.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Format.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzChecks.h"

namespace {

bool ReadStatistic(Game::GameStatistic& statistic, const std::string& bytes) {
    try {
        auto reader = xIo::xSdl::eReader::FromText(bytes, "@/saves/fuzz/mission.sav");
        statistic.Load(reader);
        return true;
    } catch (const xIo::xSdl::EFormat&) {
        return false;
    }
}

std::string StoredStatistic(Game::GameStatistic& statistic) {
    xIo::eMemoryStream stream;
    {
        xIo::xSdl::eWriter writer(stream);
        statistic.Store(writer, nullptr);
        writer.Close();
    }
    return stream.Take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (Utility::RegisterSceneExtender<Game::GameStatistic>(1), true);
    (void)registered;
    new xScene::eScene(true);
    Game::GameStatistic& statistic = *Game::GameStatistic::Get();
    if (ReadStatistic(statistic, std::string(reinterpret_cast<const char*>(data), size))) {
        FuzzSupport::Check(statistic.Records().size() <= static_cast<std::size_t>(Game::GameStatistic::MAX_RECORDS));
        for (const auto& record : statistic.Records()) {
            FuzzSupport::Check(!record->kingdom.GetName().str().empty());
            FuzzSupport::Check(record->days_count >= 1 && std::isfinite(record->money_count) && record->money_count >= 0.0f);
            FuzzSupport::Check(record->player_heroes >= 0 && record->enemy_heroes >= 0 && record->monsters >= 0 &&
                               record->player_buildings >= 0 && record->enemy_buildings >= 0);
        }
        const std::string stored = StoredStatistic(statistic);
        xScene::Close();
        new xScene::eScene(true);
        Game::GameStatistic& again = *Game::GameStatistic::Get();
        FuzzSupport::Check(ReadStatistic(again, stored));
        FuzzSupport::Check(StoredStatistic(again) == stored);
    }
    xScene::Close();
    return 0;
}
